#pragma once
// The fixture of the media tests: files served from memory by the headless
// engine, the engine's log, the quads drawn, and a fresh registry, texture
// cache and byte-code folder for every test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/Hge.h"
#include "framework/media/Resource.h"
#include "framework/media/ResourceCache.h"
#include "framework/media/ResourceReader.h"
#include "tools/writers/BigEndian.h"

namespace QX::Testing {

class CMediaTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file the engine's resource loader finds before any pack or folder.
    void AddFile(const std::string& name, const Content::Bytes& bytes);
    void AddFile(const std::string& name, const std::string& text);

    // Lines of the engine log since the test began (or since ClearLog).
    std::vector<std::string> LogLines() const;
    bool Logged(const std::string& line) const;
    // Lines that start with the text.
    int CountLogged(const std::string& prefix) const;
    void ClearLog();

    const std::vector<hgeQuad>& Quads() const;
    void ClearQuads();

    // The description "Animation\effects.as" with this body inside
    // FillResource(CResourceReader@ r), loaded into a fresh registry.
    THolder<HGENS::CResource> LoadScript(const std::string& body);
    THolder<HGENS::CResource> LoadDescription();
    // Drops the registry and the texture cache, as the program's shutdown does.
    void ReleaseRegistry();

    // The folder this test's byte code is written to and read from.
    std::filesystem::path ByteCodeFolder() const { return m_folder; }
    std::filesystem::path ByteCodePath() const { return m_folder / "Animation" / "effects.bs"; }

    Headless::CScopedEngine engine;
    HGE* hge = engine.Hge();

private:
    std::filesystem::path m_folder;
    mutable std::vector<hgeQuad> m_quads;
};

// A description whose FillResource holds this body.
std::string Description(const std::string& body);

}  // namespace QX::Testing
