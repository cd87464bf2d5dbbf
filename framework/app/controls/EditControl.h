#pragma once
// The one-line edit field. Characters come from the game manager's character
// event, editing keys (left, right, home, end, backspace, delete, with the
// engine's key repeat) from the engine's key of the frame. The text shows in
// the text sprite "_text"; the cursor is the animation hosted in
// "_item_cursor", placed by the text's alignment.

#include <string>

#include "framework/app/controls/ButtonControl.h"
#include "framework/core/IFont.h"

namespace QX::HGENS {

class CEditControl : public CButtonControl {
public:
    CEditControl();
    ~CEditControl() override;

    void OnDetach(ControlHolder self) override;
    // The button's binding, then the field's: font, alignment, cursor; the
    // field has the focus afterwards.
    void Attach(const std::string& name, const ScreenHolder& screen) override;
    bool Update(const float& dt) override;
    // Over, leave and down fire their events only: the button's looks and
    // its over-event flag are not used.
    void OnOver(ControlHolder self) override;
    void OnLeave(ControlHolder self) override;
    void OnDown(ControlHolder self, const TPoint<int>& mouse, int buttons) override;
    // A click on an unfocused field gives it the focus, with the cursor at 0.
    void OnClick(ControlHolder self, const TPoint<int>& mouse, int buttons) override;
    void OnVisibleChanged(ControlHolder self) override;
    // Any change of the enabled flag takes the focus away.
    void OnEnabledChanged(ControlHolder self) override;
    // "_enabled" or "_disabled".
    void UpdateLook() override;
    // Replaces the content with what of `text` passes the filter, the width
    // and the maximum length.
    void SetText(const std::wstring& text) override;
    const wchar_t* GetText() override { return m_text.c_str(); }
    virtual void OnTextChanged(ControlHolder self);
    virtual void OnChar(wchar_t character);

    // "*" (or empty) any character, "$" letters A-Z a-z, "#" digits 0-9,
    // anything else the list of accepted characters.
    void SetFilter(const std::wstring& filter) { m_filter = filter; }
    // -1: no maximum.
    void SetMaxLength(int length) { m_maxLength = length; }
    int GetMaxLength() const { return m_maxLength; }
    bool IsFocused() const { return m_focused; }
    int GetCursorIndex() const { return m_cursor; }
    const TPoint<int>& GetCursorPosition() const { return m_cursorPosition; }

    bool IsCharAllowed(wchar_t character) const;
    bool FitsWidth(wchar_t character) const;

    // When true, a press outside the field leaves it the focus.
    bool m_keepFocus = false;
    TControlEvent TextChangedEvent;

private:
    void ShowText();
    void PositionCursor();
    void AppendFiltered(const std::wstring& text);
    void CheckFocusLoss();
    void HandleKeys();
    void MoveCursor(int key);
    void DeleteChar(int key);
    void ShowCursor(bool shown);
    void Unsubscribe();
    // A text's width in whole pixels; 0 without a font.
    int WidthOf(const std::wstring& text) const;

    std::wstring m_text;
    std::wstring m_filter = L"*";
    int m_cursor = 0;
    bool m_focused = false;
    bool m_cursorUsable = true;
    int m_maxLength = -1;
    AnimationHolder m_cursorAnimation;
    TPoint<int> m_cursorPosition{0, 0};
    TPoint<int> m_cursorOrigin{0, 0};
    THolder<IFont> m_font;
    // 0 left, 1 centre, 2 right.
    int m_alignment = 0;
    THolder<IDelegate1<void, wchar_t>> m_charDelegate;
    bool m_subscribed = false;
};

}  // namespace QX::HGENS
