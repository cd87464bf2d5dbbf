/*
 * Gives order tests a field that records what orders report to it, and a fixture that builds
 * recipes and orders on that field. SetUp creates the field, binds it to the interface animation
 * and registers a first recipe. Tests add recipes and create orders from their names, and the
 * fixture keeps those orders so that TearDown can dispose them while the field still exists.
 */
#pragma once
// Orders on the demo pack: a field bound to the level interface (for the
// money counter that payments fly to) and recipes registered by the test.

#include <functional>
#include <string>
#include <vector>

#include "game/data/Recept.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/orders/Zacaz.h"
#include "tests/game/level/LevelFixture.h"

namespace leveltest {

class COrderField : public CGameFieldBase {
public:
    void ShowHint(int row, QX::AnimationHolder target) override {
        hints.push_back(row);
        hintTarget = target;
    }
    void OnClientLeave(QX::THolder<CRecept> recept) override {
        // A null recipe is stored as an empty string, so the number of entries still equals the
        // number of leaves.
        left.push_back(recept ? recept->Id : "");
        if (onLeave) onLeave();
    }
    void OnDeliveryClick() override { ++deliveries; }

    std::vector<int> hints;
    QX::AnimationHolder hintTarget;
    std::vector<std::string> left;
    int deliveries = 0;
    std::function<void()> onLeave;
};

class ZacazTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        field = QX::THolder<COrderField>(new COrderField());
        layout = scene->CreateAnimation("interfaces.interface");
        field->Init(layout, nullptr);
        LoadObjectDescripts();
        // a, b, D1, c, D2
        AddTestRecept("grouped", {{"tomato", 0}, {"lettuce", 0}, {"stove", 2000}, {"bread", 0}, {"oven", 3000}});
    }
    void TearDown() override {
        // Orders go first, then the field they were created with, then the layout the field was
        // bound to.
        for (const ZacazHolder& order : orders) order->Dispose();
        orders.clear();
        if (field) field->Clear();
        field.Reset();
        layout.Reset();
        Recepts().clear();
        ObjectDescripts().clear();
        LevelTest::TearDown();
    }

    // The object is named without its "Objects." prefix. A work time of 0 makes a plain
    // ingredient; above 0 it is a device's step, in milliseconds.
    struct Item {
        std::string object;
        int workTime;
    };
    static void AddTestRecept(const std::string& id, const std::vector<Item>& items) {
        QX::THolder<CRecept> recept(new CRecept());
        recept->Id = id;
        recept->Name = L"Dish";
        for (const Item& item : items) {
            CReceptItem entry;
            entry.ObjectName = "Objects." + item.object;
            // Widens char by char, so item names should be plain ASCII.
            entry.Title = std::wstring(item.object.begin(), item.object.end());
            entry.WorkTime = item.workTime;
            recept->Items.push_back(entry);
        }
        AddRecept(recept);
    }
    // The open and closed patience are in seconds, for the expanded and the collapsed card.
    ZacazHolder Make(const std::string& recept, int kind = 0, int open = 30, int closed = 20, int portrait = 7) {
        CLevelZacazEntry entry;
        entry.Name = recept;
        entry.PatienceOpen = open;
        entry.PatienceClosed = closed;
        entry.Portrait = portrait;
        entry.Kind = kind;
        ZacazHolder order = CreateZacaz(entry, FieldHolder(field.Get()));
        orders.push_back(order);
        return order;
    }
    static std::string Name(const QX::AnimationHolder& animation) {
        const char* name = animation ? animation->GetName() : nullptr;
        return name ? name : "(none)";
    }
    static std::uint32_t RowColor(const ZacazHolder& order, int index) {
        // The mask drops the top byte, so a row without text, 0xFFFFFFFF, can never equal a real
        // colour.
        const TextSpriteHolder text(order->ItemRows[static_cast<std::size_t>(index)]->GetDrawable(0));
        return text ? (text->GetColor() & 0x00FFFFFFu) : 0xFFFFFFFFu;
    }

    QX::THolder<COrderField> field;
    QX::AnimationHolder layout;
    std::vector<ZacazHolder> orders;
};

}  // namespace leveltest
