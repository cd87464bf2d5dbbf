/*
 * Edits one line of text held in m_text and mirrors it into the bound animation. Typed characters
 * arrive through OnChar by a delegate subscribed in Attach, while Update polls the mouse for focus
 * loss and the engine for editing keys. Both input paths need the focus and end in ShowText, which
 * redraws the text and fires TextChangedEvent. The cursor is an index into m_text, and
 * PositionCursor turns it into pixels from measured text widths. The subscription must end before
 * the field dies, so OnDetach and the destructor both remove it.
 */
#include "framework/app/controls/EditControl.h"

#include "framework/app/screens/Screen.h"

#include "framework/app/shell/GameManager.h"
#include "framework/core/EngineRef.h"
#include "framework/core/Service.h"
#include "framework/core/Sprite.h"

namespace QX::HGENS {

namespace {

bool IsLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
// Plain A-Z arithmetic: 'b' is 1 past 'a' and gives 'B'. Other characters, accented letters
// included, come back unchanged.
wchar_t ToUpper(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

}  // namespace

CEditControl::CEditControl() : m_charDelegate(MakeDelegate(this, &CEditControl::OnChar)) {}

CEditControl::~CEditControl() {
    // A field dropped without being detached must not stay subscribed: the
    // delegate holds a plain pointer to it.
    Unsubscribe();
    m_font.Reset();
    m_cursorAnimation.Reset();
}

void CEditControl::Unsubscribe() {
    // Makes a second call harmless, as when the destructor runs after OnDetach.
    if (!m_subscribed) return;
    m_subscribed = false;
    // A game manager already gone took its event list with it.
    if (CGameManager* manager = TService<CGameManager>::Find())
        UnsubscribeDelegate(manager->GetCharEvent(), m_charDelegate);
}

void CEditControl::OnDetach(ControlHolder self) {
    if (m_cursorAnimation) m_cursorAnimation->Clear();
    Unsubscribe();
    CButtonControl::OnDetach(std::move(self));
}

void CEditControl::Attach(const std::string& name, const ScreenHolder& screen) {
    // Has to run first: it binds m_animation, where the font and cursor are looked up, and sets
    // m_clickRect, which limits the text width.
    CButtonControl::Attach(name, screen);
    if (m_animation) {
        m_cursorAnimation = FirstHosted(m_animation->FindDrawable("_item_cursor"));
        const TSmartIPtr<ITextSprite, IID_ITextSprite> text(m_animation->FindDrawable("_text"));
        if (text) {
            m_font = text->GetFont();
            const THolder<ITextDescrition> style = text->GetTextDescription();
            m_alignment = style ? style->GetHorizontalAlign() : 0;
        }
        if (m_cursorAnimation) {
            m_cursor = 0;
            const TPoint<float>& at = m_cursorAnimation->GetPosition();
            // The cursor's place in the layout, fractions dropped, is the zero point to which
            // PositionCursor adds its offset.
            m_cursorOrigin = {TruncateToInt(at.x), TruncateToInt(at.y)};
            m_cursorPosition = m_cursorOrigin;
            m_cursorAnimation->PlayPart("all", 0, false);
        }
    }
    // After this line a true m_cursorUsable means that m_cursorAnimation is set, which is why
    // OnEnabledChanged and CheckFocusLoss use it without a null check.
    if (!m_font || !m_cursorAnimation) m_cursorUsable = false;
    m_focused = true;
    m_cursor = 0;
    if (m_cursorUsable) {
        PositionCursor();
        ShowCursor(true);
    }
    ShowText();
    // Attaching twice without a detach must not add the delegate again, or one key press would
    // insert its character twice.
    if (!m_subscribed) {
        GetGameManager()->GetCharEvent().push_back(m_charDelegate);
        m_subscribed = true;
    }
}

bool CEditControl::Update(const float& dt) {
    if (!m_visible) return true;
    const auto keepAlive = KeepAlive(this);
    // Runs before the keys, so a press outside the field stops key handling in the same frame.
    CheckFocusLoss();
    if (m_focused) HandleKeys();
    // Asked again because a deletion in HandleKeys fires TextChangedEvent, whose listeners may
    // hide the field.
    if (m_visible) UpdateState(dt);
    return true;
}

void CEditControl::OnOver(ControlHolder self) { CBaseControl::OnOver(std::move(self)); }

void CEditControl::OnLeave(ControlHolder self) { CBaseControl::OnLeave(std::move(self)); }

void CEditControl::OnDown(ControlHolder self, const TPoint<int>& mouse, int buttons) {
    CBaseControl::OnDown(std::move(self), mouse, buttons);
}

void CEditControl::OnClick(ControlHolder self, const TPoint<int>& mouse, int buttons) {
    if (!m_focused) {
        m_focused = true;
        m_cursor = 0;
        if (m_cursorUsable) {
            PositionCursor();
            ShowCursor(true);
        }
    }
    CBaseControl::OnClick(std::move(self), mouse, buttons);
}

void CEditControl::OnVisibleChanged(ControlHolder self) {
    if (m_cursorAnimation) m_cursorAnimation->SetShown(m_visible);
    CButtonControl::OnVisibleChanged(std::move(self));
}

void CEditControl::OnEnabledChanged(ControlHolder self) {
    if (m_focused) {
        m_focused = false;
        if (m_cursorUsable) m_cursorAnimation->SetShown(false);
    }
    CButtonControl::OnEnabledChanged(std::move(self));
}

void CEditControl::UpdateLook() { PlayPart(m_enabled ? "_enabled" : "_disabled"); }

void CEditControl::SetText(const std::wstring& text) {
    const auto keepAlive = KeepAlive(this);
    // Copied first, so the input survives the clear even if `text` refers to m_text itself.
    const std::wstring source = text;
    m_text.clear();
    AppendFiltered(source);
    ShowText();
    if (m_focused) {
        m_cursor = 0;
        if (m_cursorUsable) PositionCursor();
    }
}

void CEditControl::OnTextChanged(ControlHolder self) { FireEvent(TextChangedEvent, std::move(self)); }

void CEditControl::OnChar(wchar_t character) {
    if (!m_focused) return;
    const auto keepAlive = KeepAlive(this);
    wchar_t c = character;
    // A character without width in the font is tried as a capital, which serves fonts that have
    // capitals only. This happens before the filter: with the filter "AB", a typed 'a' passes only
    // if it was converted here.
    if (!m_font || WidthOf(std::wstring(1, c)) <= 0) c = ToUpper(c);
    if (!IsCharAllowed(c) || !FitsWidth(c)) return;
    if (m_maxLength >= 0 && static_cast<int>(m_text.size()) >= m_maxLength) return;
    // Insertion past the end is undefined, so an index of 5 in a text of 3 characters becomes 3.
    if (m_cursor > static_cast<int>(m_text.size())) m_cursor = static_cast<int>(m_text.size());
    m_text.insert(m_text.begin() + m_cursor, c);
    ShowText();
    ++m_cursor;
    if (m_cursorUsable) PositionCursor();
}

// The special signs are searched anywhere in the filter, in the order '*', '$', '#', and the first
// one found decides. "$#" therefore accepts letters but no digits, and "AB#" digits but neither A
// nor B.
bool CEditControl::IsCharAllowed(wchar_t c) const {
    if (m_filter.empty() || m_filter.find(L'*') != std::wstring::npos) return true;
    if (m_filter.find(L'$') != std::wstring::npos) return IsLetter(c);
    if (m_filter.find(L'#') != std::wstring::npos) return IsDigit(c);
    return m_filter.find(c) != std::wstring::npos;
}

bool CEditControl::FitsWidth(wchar_t c) const {
    if (!m_font) return false;
    const int width = WidthOf(std::wstring(1, c));
    if (width <= 0) return false;
    // The sum must stay below the width of the area: with 100 pixels and a text of 92, a character
    // of 7 fits and one of 8 does not. An area of zero width accepts nothing.
    return WidthOf(m_text) + width < m_clickRect.right - m_clickRect.left;
}

int CEditControl::WidthOf(const std::wstring& text) const {
    return m_font ? TruncateToInt(m_font->GetTextWidth(text.c_str())) : 0;
}

void CEditControl::ShowText() {
    if (!m_animation) return;
    // An empty text is drawn as one space, while GetText still returns an empty string. The event
    // below fires on every call with an animation, even if the text is the same as before.
    m_animation->SetText("_text", m_text.empty() ? L" " : m_text.c_str());
    OnTextChanged(Self());
}

// Works from the width left of the cursor and the whole width. With origin x 200, 30 pixels before
// the cursor and 50 in total, left alignment gives 200 + 30 = 230, centre 200 + 30 - 25 = 205 and
// right 200 + 30 - 50 = 180.
void CEditControl::PositionCursor() {
    if (!m_cursorAnimation) return;
    const int before = WidthOf(m_text.substr(0, static_cast<std::size_t>(m_cursor)));
    const int total = WidthOf(m_text);
    int offset = 0;
    switch (m_alignment) {
        case 0: offset = before; break;
        case 1: offset = before - total / 2; break;
        case 2: offset = before - total; break;
        default: break;
    }
    m_cursorPosition = {m_cursorOrigin.x + offset, m_cursorOrigin.y};
    m_cursorAnimation->SetPositionXY(static_cast<float>(m_cursorPosition.x), static_cast<float>(m_cursorPosition.y));
}

// Drops characters that do not pass and goes on, but stops at the maximum length. If the width
// suffices, "1a234" with filter "#" and maximum 3 becomes "123". There is no conversion to
// capitals here, unlike in OnChar.
void CEditControl::AppendFiltered(const std::wstring& text) {
    for (const wchar_t c : text) {
        if (m_maxLength >= 0 && static_cast<int>(m_text.size()) >= m_maxLength) return;
        if (IsCharAllowed(c) && FitsWidth(c)) m_text.push_back(c);
    }
}

void CEditControl::CheckFocusLoss() {
    if (m_keepFocus || m_hover || !m_focused) return;
    // Tests whether the left button is down, not the moment of the press, so moving off the field
    // with the button held also ends the focus.
    if (!(GetMouseButtons() & kMouseLeft)) return;
    m_focused = false;
    if (m_cursorUsable) m_cursorAnimation->SetShown(false);
}

void CEditControl::HandleKeys() {
    CEngineRef hge;
    const int key = hge.Get() ? hge->Input_GetKey() : 0;
    switch (key) {
        case HGEK_LEFT:
        case HGEK_RIGHT:
        case HGEK_HOME:
        case HGEK_END: MoveCursor(key); break;
        case HGEK_BACKSPACE:
        case HGEK_DELETE: DeleteChar(key); break;
        default: break;
    }
}

void CEditControl::MoveCursor(int key) {
    const int length = static_cast<int>(m_text.size());
    switch (key) {
        case HGEK_LEFT:
            if (m_cursor > 0) --m_cursor;
            break;
        case HGEK_RIGHT:
            if (m_cursor < length) ++m_cursor;
            break;
        case HGEK_HOME: m_cursor = 0; break;
        case HGEK_END: m_cursor = length; break;
        default: return;
    }
    if (m_cursorUsable) PositionCursor();
}

void CEditControl::DeleteChar(int key) {
    const auto keepAlive = KeepAlive(this);
    const int length = static_cast<int>(m_text.size());
    if (key == HGEK_BACKSPACE) {
        // Backspace removes the character before the cursor: in "abc" with the cursor at 2 it
        // erases index 1, leaving "ac" and the cursor at 1. At 0 there is nothing to erase and no
        // event fires.
        const int at = m_cursor - 1;
        if (at < 0 || at >= length) return;
        m_text.erase(static_cast<std::size_t>(at), 1);
        ShowText();
        --m_cursor;
        PositionCursor();
    } else if (key == HGEK_DELETE) {
        if (m_cursor < 0 || m_cursor >= length) return;
        m_text.erase(static_cast<std::size_t>(m_cursor), 1);
        ShowText();
    }
}

void CEditControl::ShowCursor(bool shown) {
    if (!m_cursorAnimation) return;
    m_cursorAnimation->SetShown(shown);
    if (shown) m_cursorAnimation->UpdateTransform();
}

}  // namespace QX::HGENS
