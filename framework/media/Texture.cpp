/*
 * Owns one engine texture and fills it from the pack. Load tries the PNG through the engine and,
 * if that gives no handle, decodes the JPEG-2000 picture, lays the optional mask over its alpha
 * and copies the texels row by row. The handle is non-zero only after a complete load, and Free
 * sets it back to 0.
 */
#include "framework/media/Texture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "framework/core/EngineRef.h"
#include "framework/core/PackFile.h"

namespace QX::HGENS {
CTexture::CTexture(std::string name, std::string fileName) : m_name(std::move(name)), m_fileName(std::move(fileName)) {}

CTexture::~CTexture() { Free(); }

void CTexture::Free() {
    if (m_handle == 0) return;
    CEngineRef hge;
    // The handle is cleared as it is passed on, so a second Free or the destructor does not free
    // it twice.
    hge->Texture_Free(std::exchange(m_handle, 0));
}

void CTexture::Load() {
    // Loading again would otherwise lose the old handle, and a failed load must leave 0.
    Free();
    CEngineRef hge;
    m_handle = hge->Texture_Load((m_fileName + ".png").c_str(), 0);
    if (m_handle != 0) return;
    LoadJpeg2000(hge.Get());
}

bool CTexture::Prefetch() const {
    // A loaded texture needs no decoding ahead, so this is false even when the PNG exists.
    if (m_handle != 0) return false;
    CEngineRef hge;
    return hge->Texture_Prefetch((m_fileName + ".png").c_str());
}

void CTexture::LoadJpeg2000(HGE* hge) {
    const std::string jp2Name = m_fileName + ".jp2";
    Platform::CImage32 image;
    {
        const CPackFile file(hge, jp2Name);
        if (!file.Data()) return;  // no picture at all is not worth a line
        if (Platform::DecodeJpeg2000(file.Data(), file.Size(), image) != Platform::IMAGE_OK) {
            hge->System_Log("Can't load %s", jp2Name.c_str());
            return;
        }
    }
    {
        // A missing or broken mask is no error: the codec's alpha stays.
        const CPackFile maskFile(hge, MaskFileName(m_fileName));
        Platform::CGreyImage mask;
        if (maskFile.Data() &&
            Platform::DecodeGifGrey(maskFile.Data(), maskFile.Size(), mask) == Platform::IMAGE_OK) {
            ApplyAlphaMask(image, mask);
        }
    }

    const HTEXTURE texture = hge->Texture_Create(image.width, image.height);
    if (texture == 0) return;
    // The texture may be wider than the picture; its rows are its own width.
    const int stride = hge->Texture_GetWidth(texture, false);
    // A texture narrower than the picture is not locked, because each row copy would run past its
    // row. The null pointer then leads to the same release as a failed lock.
    std::uint32_t* texels =
        stride >= image.width ? hge->Texture_Lock(texture, false, 0, 0, image.width, image.height) : nullptr;
    if (!texels) {
        hge->Texture_Free(texture);
        return;
    }
    // For a picture 100 wide in a texture 128 wide, row 2 is read from texel 200 and written at
    // texel 256.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(texels + static_cast<std::size_t>(y) * stride,
                    image.texels.data() + static_cast<std::size_t>(y) * image.width,
                    static_cast<std::size_t>(image.width) * sizeof(std::uint32_t));
    }
    hge->Texture_Unlock(texture);
    m_handle = texture;
}

std::string MaskFileName(const std::string& fileName) {
    // Without a backslash the whole name is the last component: "12" gives "m_12.gif".
    const std::size_t slash = fileName.rfind('\\');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return fileName.substr(0, start) + "m_" + fileName.substr(start) + ".gif";
}

void ApplyAlphaMask(Platform::CImage32& image, const Platform::CGreyImage& mask) {
    // Only the area common to both is touched, while each row start uses its own image's width.
    // Grey 0x80 turns 0xFF102030 into 0x80102030.
    const int width = std::min(image.width, mask.width);
    const int height = std::min(image.height, mask.height);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = image.texels.data() + static_cast<std::size_t>(y) * image.width;
        const std::uint8_t* grey = mask.grey.data() + static_cast<std::size_t>(y) * mask.width;
        for (int x = 0; x < width; ++x) row[x] = (row[x] & 0x00FFFFFFu) | (std::uint32_t{grey[x]} << 24);
    }
}

}  // namespace QX::HGENS
