#pragma once
// One engine texture made from one picture of the resource pack: the PNG
// when the engine can load it, else the JPEG-2000 picture, whose alpha may
// come from a GIF mask beside it.

#include <string>

#include "framework/core/Hge.h"
#include "framework/core/ImageCodec.h"
#include "framework/core/RefCount.h"

namespace QX::HGENS {

class CTexture : public CRefCount {
public:
    // `fileName` is the name without extension ("Texture\12"); every file of
    // the texture is found from it.
    CTexture(std::string name, std::string fileName);
    ~CTexture() override;

    // Loads the engine texture; on failure the handle stays 0.
    void Load();
    // Has the engine decode the PNG picture ahead of Load, on its own thread;
    // false when there is no PNG picture. A JPEG-2000 picture decodes in Load.
    bool Prefetch() const;
    // Gives the engine texture back; a later Load makes it again.
    void Free();

    HTEXTURE GetHandle() const { return m_handle; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetFileName() const { return m_fileName; }

private:
    void LoadJpeg2000(HGE* hge);

    HTEXTURE m_handle = 0;
    std::string m_name;
    std::string m_fileName;
};

// The mask of a texture file: "m_" before the last path component and ".gif"
// after it ("Texture\12" gives "Texture\m_12.gif").
std::string MaskFileName(const std::string& fileName);

// Sets each texel's alpha to the grey value of the mask pixel at the same
// column and row. Texels that a smaller mask does not cover keep their alpha.
void ApplyAlphaMask(Platform::CImage32& image, const Platform::CGreyImage& mask);

}  // namespace QX::HGENS
