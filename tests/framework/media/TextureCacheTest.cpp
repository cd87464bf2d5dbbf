/*
 * Checks how texture files become engine textures and how the resource cache decides when to load
 * them. The first group mostly loads a CTexture directly and compares its texels: PNG before JPEG
 * 2000, alpha from a GIF mask, and no texture or file data left behind by broken input. The second
 * group drives the cache: ids are given by AddTexture, grouped into modules, queued, and loaded
 * step by step with LoadNext or on first use by GetTexture. The cache is shared through
 * GetInstance, so tests that loop over cases end each one with StopLoading to start again from an
 * empty table.
 */
#include "framework/media/ResourceCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/Service.h"
#include "framework/media/Texture.h"
#include "tests/support/ImageFiles.h"

namespace QX::HGENS {
namespace {

using Testing::Bytes;

using Testing::Argb;
const std::vector<std::uint32_t>& kPicture = Testing::kPicture3x2;

// Replaces only the top byte: 0xFF102030 with alpha 128 becomes 0x80102030. `alpha` needs at least
// one entry per texel.
std::vector<std::uint32_t> WithAlpha(std::vector<std::uint32_t> texels, const std::vector<std::uint8_t>& alpha) {
    for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = (texels[i] & 0x00FFFFFF) | (std::uint32_t{alpha[i]} << 24);
    return texels;
}

// A mask of width x height in two colours: white where `white` says, else black.
Bytes Mask(int width, int height, const std::vector<std::uint8_t>& white, bool interlaced = false) {
    Testing::GifPicture p;
    p.width = width;
    p.height = height;
    // Black is palette index 0 and white is 1, so the `white` list can serve directly as the pixel
    // indices.
    p.palette = {{0, 0, 0}, {255, 255, 255}};
    p.indices = white;
    p.interlaced = interlaced;
    return Testing::MakeGif(p);
}

const Bytes& PictureJp2() {
    // Encoded on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const Bytes file = Testing::MakeJpeg2000(3, 2, 4, Testing::RgbaPlanes(kPicture));
    return file;
}

// Services are released both before and after each test, so none is carried from one to the next.
// The engine is a member, so it exists before SetUp and is destroyed after TearDown, and the
// services are released while it is still there.
class TextureTest : public ::testing::Test {
protected:
    void SetUp() override { ReleaseAllServices(); }
    void TearDown() override { ReleaseAllServices(); }

    void PutFile(const std::string& name, const Bytes& bytes) { engine->AddFile(name, bytes); }
    // Used between the cases of one test. Without it a mask file from the previous case would
    // still be found, and its log lines would be compared again. Textures and the cache are not
    // touched.
    void Reset() {
        engine->Files().ClearMemoryFiles();
        engine->ClearLog();
    }

    // The picture's texels, row by row, as the engine holds them.
    std::vector<std::uint32_t> Texels(HTEXTURE texture) {
        const std::vector<std::uint32_t>* texels = engine->TexturePixels(texture);
        if (!texels) return {};
        // The stride is the allocated width, while the width asked for with true is that of the
        // picture. With a stride of 4 and a width of 3, row 1 starts at index 4 and indices 3 and
        // 7 are skipped as padding.
        const int stride = engine.Hge()->Texture_GetWidth(texture);
        const int width = engine.Hge()->Texture_GetWidth(texture, true);
        const int height = engine.Hge()->Texture_GetHeight(texture, true);
        std::vector<std::uint32_t> out;
        for (int y = 0; y < height; ++y) {
            const auto row = texels->begin() + static_cast<std::ptrdiff_t>(y) * stride;
            out.insert(out.end(), row, row + width);
        }
        return out;
    }

    // The log lines of the texture code; the engine's own lines about files
    // it cannot decode are left out.
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        for (const std::string& line : engine->LogLines()) {
            // rfind with position 0 can match only at the start of the line, so this is a prefix
            // test.
            if (line.rfind("Can't decode texture", 0) != 0) lines.push_back(line);
        }
        return lines;
    }
    // Counts the file contents still held in memory; 0 after a load means that each one was
    // released, also on a failure path.
    int OpenFiles() { return static_cast<int>(engine->Files().BlobCount()); }

    Headless::CScopedEngine engine;
};

TEST_F(TextureTest, PngWinsOverJpeg2000) {
    PutFile("Texture\\5.png", Testing::MakePng(3, 2, kPicture));
    PutFile("Texture\\5.jp2", {'x'});  // never read: it would say it cannot be loaded
    CTexture texture("five", "Texture\\5");
    texture.Load();
    ASSERT_NE(texture.GetHandle(), 0u);
    EXPECT_EQ(Texels(texture.GetHandle()), kPicture);
    EXPECT_TRUE(Log().empty());
}

TEST_F(TextureTest, Jpeg2000TakesItsAlphaFromTheMask) {
    struct Case {
        const char* what;
        Bytes mask;  // empty: no mask file
        std::vector<std::uint8_t> alpha;
    };
    // The smaller mask covers only the first two texels of the top row, giving 255 and 0; the
    // other four keep 0, 1, 77 and 254. The larger mask is cut to the picture: its rows 0 1 0 1
    // and 1 0 1 0 lose their fourth column, and its third row is not used.
    const Case kCases[] = {
        {"no mask keeps the codec's alpha", {}, {255, 128, 0, 1, 77, 254}},
        {"white top-left only", Mask(3, 2, {1, 0, 0, 0, 0, 0}), {255, 0, 0, 0, 0, 0}},
        {"interlaced mask, same rows", Mask(3, 2, {0, 0, 1, 1, 0, 0}, true), {0, 0, 255, 255, 0, 0}},
        // The texels the mask does not reach keep the codec's alpha.
        {"smaller mask", Mask(2, 1, {1, 0}), {255, 0, 0, 1, 77, 254}},
        {"larger mask", Mask(4, 3, {0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1}), {0, 255, 0, 255, 0, 255}},
        {"broken mask is ignored", Bytes{'G', 'I', 'F', '8', '9', 'a', 1}, {255, 128, 0, 1, 77, 254}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Reset();
        PutFile("Texture\\12.jp2", PictureJp2());
        if (!c.mask.empty()) PutFile("Texture\\m_12.gif", c.mask);
        CTexture texture("t", "Texture\\12");
        texture.Load();
        ASSERT_NE(texture.GetHandle(), 0u);
        EXPECT_EQ(Texels(texture.GetHandle()), WithAlpha(kPicture, c.alpha));
        EXPECT_TRUE(Log().empty());
        EXPECT_EQ(OpenFiles(), 0) << "every pack file is given back";
    }
}

TEST_F(TextureTest, MaskGreyFromPaletteColour) {
    Testing::GifPicture p;
    p.width = 2;
    p.height = 2;
    p.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    p.indices = {0, 1, 2, 3};
    // Four texels of three components make the 12 samples, all 9, so only the alpha can differ
    // between texels.
    PutFile("Texture\\0.jp2", Testing::MakeJpeg2000(2, 2, 3, std::vector<int>(12, 9)));
    PutFile("Texture\\m_0.gif", Testing::MakeGif(p));
    CTexture texture("t", "Texture\\0");
    texture.Load();
    const std::vector<std::uint32_t> texels = Texels(texture.GetHandle());
    ASSERT_EQ(texels.size(), 4u);
    const std::uint32_t kAlpha[] = {76, 149, 29, 255};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texels[i], Argb(kAlpha[i], 9, 9, 9));
}

// The prefix goes in front of the last path component only, and underscores already in the name
// are kept.
TEST_F(TextureTest, MaskFileNames) {
    EXPECT_EQ(MaskFileName("Texture\\12"), "Texture\\m_12.gif");
    EXPECT_EQ(MaskFileName("Font\\3\\3_000"), "Font\\3\\m_3_000.gif");
    EXPECT_EQ(MaskFileName("plain"), "m_plain.gif");
}

TEST_F(TextureTest, BrokenFilesGiveNoTexture) {
    const Bytes png = Testing::MakePng(3, 2, kPicture);
    const Bytes& jp2 = PictureJp2();
    const Bytes garbage = {0x13, 0x37, 0xBE, 0xEF, 0x00, 0xFF, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42};
    auto cut = [](const Bytes& b, std::size_t n) { return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)); };
    const std::string kCantLoad = "Can't load Texture\\7.jp2";

    struct Case {
        const char* what;
        const char* extension;
        Bytes file;
        std::vector<std::string> log;  // after the on-demand line
    };
    // A bad PNG adds no line of the texture code, while a bad JPEG 2000 file is named in the log.
    // The engine's own decode messages are filtered out by Log.
    const Case kCases[] = {
        {"garbage png", ".png", garbage, {}},
        {"truncated png", ".png", cut(png, png.size() / 2), {}},
        {"empty png", ".png", {}, {}},
        {"garbage jp2", ".jp2", garbage, {kCantLoad}},
        {"truncated jp2", ".jp2", cut(jp2, jp2.size() / 2), {kCantLoad}},
        {"jp2 cut in its header", ".jp2", cut(jp2, 40), {kCantLoad}},
        {"empty jp2", ".jp2", {}, {kCantLoad}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Reset();
        THolder<CResourceCache> cache = CResourceCache::GetInstance();
        // Ids are given in order from 0, so eight entries are needed for id 7 to exist. Otherwise
        // the cache would report a missing id and never open the file.
        for (int i = 0; i < 8; ++i) cache->AddTexture("t" + std::to_string(i));
        PutFile(std::string("Texture\\7") + c.extension, c.file);
        EXPECT_EQ(cache->GetTexture(7), 0u);
        std::vector<std::string> expect = {"Texture 7 now loading"};
        expect.insert(expect.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(Log(), expect);
        EXPECT_EQ(engine->TextureCount(), 0);
        EXPECT_EQ(OpenFiles(), 0);
        // Drops this cache, so the next case's AddTexture calls start at id 0 again.
        cache->StopLoading();
    }
}

TEST_F(TextureTest, PictureTooLargeForTheEngine) {
    // The codec takes it; the engine cannot make a texture that wide.
    PutFile("Texture\\0.jp2", Testing::MakeJpeg2000(8193, 1, 1, std::vector<int>(8193, 50)));
    CTexture texture("t", "Texture\\0");
    texture.Load();
    EXPECT_EQ(texture.GetHandle(), 0u);
    EXPECT_EQ(engine->TextureCount(), 0);
    // The file was read and decoded before the texture failed, so its contents must be released on
    // this path too.
    EXPECT_EQ(OpenFiles(), 0);
}

TEST_F(TextureTest, WideTextureRowsUseTheTextureStride) {
    engine->SetPowerOfTwoTextures(true);  // 3 x 2 becomes a texture of 4 x 2
    PutFile("Texture\\0.jp2", PictureJp2());
    CTexture texture("t", "Texture\\0");
    texture.Load();
    ASSERT_NE(texture.GetHandle(), 0u);
    EXPECT_EQ(engine.Hge()->Texture_GetWidth(texture.GetHandle()), 4);
    EXPECT_EQ(Texels(texture.GetHandle()), kPicture);
}

// ---- the cache ----

class CacheTest : public TextureTest {
protected:
    // Textures 0 .. count-1, each with a PNG of its own colour.
    THolder<CResourceCache> MakeCache(int count) {
        // Expects an empty table, since each id must equal its loop index. The id is also the red
        // value, so the texel of texture 1 is 0xFF010000 and a mix-up of files would show.
        THolder<CResourceCache> cache = CResourceCache::GetInstance();
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(cache->AddTexture("t" + std::to_string(i)), i);
            PutFile("Texture\\" + std::to_string(i) + ".png",
                    Testing::MakePng(1, 1, {Argb(255, static_cast<std::uint32_t>(i), 0, 0)}));
        }
        return cache;
    }

    // The game's start-up loop, with a bound so that a loop that would never
    // end fails the test instead of hanging it.
    int RunStartupLoop(CResourceCache& cache) {
        // The result is the number of LoadNext calls; 100 means that the loop did not end by
        // itself.
        int calls = 0;
        while (cache.GetLoadProgress() != 1.0f && calls < 100) {
            cache.LoadNext();
            ++calls;
        }
        return calls;
    }
};

TEST_F(CacheTest, ProgressWalksTheQueue) {
    THolder<CResourceCache> cache = MakeCache(4);
    cache->AddModuleTexture("interfaces", 0);
    cache->AddModuleTexture("interfaces", 1);
    cache->AddModuleTexture("splash", 2);
    cache->QueueModule("interfaces");
    cache->QueueModule("splash");
    cache->QueueModule("nowhere");  // adds nothing
    cache->BeginLoading();

    // Progress starts one step ahead: with three textures queued it is 1/3 before anything is
    // loaded, and reaches 1 after two calls.
    EXPECT_FLOAT_EQ(cache->GetLoadProgress(), 1.0f / 3.0f);
    cache->LoadNext();
    EXPECT_FLOAT_EQ(cache->GetLoadProgress(), 2.0f / 3.0f);
    cache->LoadNext();
    // Compared exactly, because the start-up loop ends only when the value is exactly 1.0f.
    EXPECT_EQ(cache->GetLoadProgress(), 1.0f);
    EXPECT_EQ(engine->TextureCount(), 2);
    EXPECT_TRUE(Log().empty()) << "the queue loads without log lines";

    // The last queued texture is left to its first use.
    EXPECT_NE(cache->GetTexture(2), 0u);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Texture 2 now loading"}));
    EXPECT_EQ(engine->TextureCount(), 3) << "texture 3 is not queued";
}

TEST_F(CacheTest, StartupLoopAlwaysEnds) {
    struct Case {
        const char* what;
        std::vector<int> queued;
        std::vector<int> loadedBefore;  // on demand, before BeginLoading: counted
        std::vector<int> loadedAfter;   // on demand, after it: in the set already, not counted
        int expectCalls;
    };
    // With n textures queued, progress starts at 1/n, so three need two calls and one needs none.
    // Two loaded before queueing count as well, and 1 + 2 of 3 is complete at once. Loads made
    // after BeginLoading are not counted, which raises the calls from two to three. Ids past the
    // table advance progress like real ones, so they cannot hold up the loop.
    const Case kCases[] = {
        {"three queued", {0, 1, 2}, {}, {}, 2},
        {"one queued loads nothing", {0}, {}, {}, 0},
        {"nothing queued", {}, {}, {}, 0},
        {"loaded before queueing", {0, 1, 2}, {0, 1}, {}, 0},
        {"two loaded after queueing", {0, 1, 2}, {}, {1, 2}, 3},
        {"all loaded after queueing", {0, 1, 2}, {}, {0, 1, 2}, 3},
        {"an id past the table", {0, 9, 10}, {}, {}, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Reset();
        THolder<CResourceCache> cache = MakeCache(3);
        // The place of this loop and of the one after BeginLoading is what separates the two kinds
        // of case.
        for (int id : c.loadedBefore) cache->GetTexture(id);
        for (int id : c.queued) cache->AddModuleTexture("m", id);
        cache->QueueModule("m");
        cache->BeginLoading();
        for (int id : c.loadedAfter) cache->GetTexture(id);
        EXPECT_EQ(RunStartupLoop(*cache), c.expectCalls);
        cache->StopLoading();
    }
}

TEST_F(CacheTest, OnDemandLoading) {
    THolder<CResourceCache> cache = MakeCache(2);
    cache->AddTexture("missing");  // id 2, no files

    // A negative id is refused silently, unlike one past the end of the table.
    EXPECT_EQ(cache->GetTexture(-1), 0u);
    EXPECT_TRUE(Log().empty());

    const HTEXTURE first = cache->GetTexture(1);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(Texels(first), (std::vector<std::uint32_t>{Argb(255, 1, 0, 0)}));
    EXPECT_EQ(cache->GetTexture(1), first) << "loaded once";

    // A texture that cannot load tries again, and says so, on every call.
    EXPECT_EQ(cache->GetTexture(2), 0u);
    EXPECT_EQ(cache->GetTexture(2), 0u);
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"Texture 1 now loading", "Texture 2 now loading", "Texture 2 now loading"}));

    // An id past the table gives 0 and is reported once.
    engine->ClearLog();
    EXPECT_EQ(cache->GetTexture(3), 0u);
    EXPECT_EQ(cache->GetTexture(3), 0u);
    EXPECT_EQ(cache->GetTexture(1000), 0u);
    // Reporting is once per id, not once overall: the repeated 3 leaves one line, and 1000 still
    // gets its own.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Texture 3 does not exist", "Texture 1000 does not exist"}));
}

TEST_F(CacheTest, FreeAllTexturesThenReload) {
    THolder<CResourceCache> cache = MakeCache(3);
    for (int id = 0; id < 3; ++id) cache->AddModuleTexture("m", id);
    cache->QueueModule("m");
    cache->BeginLoading();
    RunStartupLoop(*cache);
    // The loop ends with the last queued texture not yet loaded, so it is fetched here to bring
    // the count to three.
    cache->GetTexture(2);
    EXPECT_EQ(engine->TextureCount(), 3);

    cache->FreeAllTextures();
    EXPECT_EQ(engine->TextureCount(), 0);
    EXPECT_EQ(cache->GetLoadProgress(), 1.0f) << "the load set is empty";

    engine->ClearLog();
    // Freeing drops the textures but keeps the table, so the id is still valid and its file is
    // loaded again.
    EXPECT_NE(cache->GetTexture(0), 0u);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Texture 0 now loading"}));
    EXPECT_EQ(engine->TextureCount(), 1);
}

TEST_F(CacheTest, StopLoadingLeavesANewEmptyCache) {
    THolder<CResourceCache> cache = MakeCache(2);
    cache->GetTexture(0);
    cache->GetTexture(1);
    cache->StopLoading();
    EXPECT_EQ(engine->TextureCount(), 0);

    THolder<CResourceCache> fresh = CResourceCache::GetInstance();
    // `cache` still holds the old object, so the new one cannot have the same address by chance.
    EXPECT_NE(fresh.Get(), cache.Get());
    EXPECT_EQ(fresh->GetTexture(0), 0u);
    EXPECT_EQ(fresh->AddTexture("again"), 0);
    // The old holder's StopLoading must not tear down the new cache.
    cache->StopLoading();
    EXPECT_EQ(CResourceCache::GetInstance().Get(), fresh.Get());
}

TEST_F(CacheTest, FileNamesFollowTheTableOrder) {
    THolder<CResourceCache> cache = CResourceCache::GetInstance();
    EXPECT_EQ(cache->AddTexture("a"), 0);
    EXPECT_EQ(cache->AddTexture("b"), 1);
    EXPECT_EQ(cache->AddTexture("a"), 2);  // a repeated name still gets its own record
    PutFile("Texture\\2.png", Testing::MakePng(1, 1, {Argb(255, 2, 2, 2)}));
    // The file name comes from the id, not from the texture's name: ids 0 and 2 are both "a", but
    // only "Texture\2.png" exists, so id 0 finds nothing.
    EXPECT_EQ(cache->GetTexture(0), 0u);
    EXPECT_EQ(Texels(cache->GetTexture(2)), (std::vector<std::uint32_t>{Argb(255, 2, 2, 2)}));
}

}  // namespace
}  // namespace QX::HGENS
