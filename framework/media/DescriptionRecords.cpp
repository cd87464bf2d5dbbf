/*
 * Looks a description's text up by its number on every call.
 */
#include "framework/media/DescriptionRecords.h"

#include "framework/media/TextTable.h"

namespace QX::HGENS {

const wchar_t* CTextDescription::GetText() { return GetTextByNumber(m_textNumber); }

}  // namespace QX::HGENS
