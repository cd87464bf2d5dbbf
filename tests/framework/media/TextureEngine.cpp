/*
 * Hands callers the live CTextureEngine, or null when none exists.
 */
#include "tests/framework/media/TextureEngine.h"

HGE* hgeCreate(int) { return QX::Fake::CTextureEngine::Current(); }
