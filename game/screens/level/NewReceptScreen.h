#pragma once
// The screen after a won level that taught recipes: how many, in one
// caption, and a button to go on.

#include <string>

#include "framework/app/screens/MenuScreenAbstract.h"

class CNewReceptScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static constexpr const char* kTypeName = "NewReceptScreen";
    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CNewReceptScreen() override;

    void OnLoaded() override;

private:
    CNewReceptScreen() = default;
};

// A copy of the text with its first "{0}" replaced by the value.
std::wstring FormatText(const std::wstring& text, int value);
// Replaces the first placeholder of the argument ("{" argument "}") by the
// value in decimal; a text without it stays as it is.
void FormatBraces(std::wstring& text, int argument, int value);
