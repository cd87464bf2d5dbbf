/*
 * Gives each media test released services, a byte-code folder of its own and an engine with empty
 * log and call records. A script body is wrapped in FillResource, stored in the engine's memory
 * under the fixed description name, and read from there by the registry singleton. A derived SetUp
 * must call this one first, since it drops services and recorded calls.
 */
#include "tests/framework/media/MediaFixture.h"

#include <unistd.h>

#include "framework/core/Service.h"

namespace QX::Testing {

std::string Description(const std::string& body) {
    return "void FillResource(CResourceReader@ r)\n{\n" + body + "\n}\n";
}

void CMediaTest::SetUp() {
    ReleaseAllServices();
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id together keep test processes that run side by side from
    // deleting each other's files.
    m_folder = std::filesystem::path(testing::TempDir()) /
               ("media_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                std::to_string(getpid()));
    std::filesystem::remove_all(m_folder);
    // Byte code goes to this test's folder, and only there is it found.
    engine->SetFileFolders({m_folder.string() + "/"});
    HGENS::SetByteCodeFolders({m_folder.string() + "/"});
    engine->ClearLog();
    engine->ClearCalls();
}

void CMediaTest::TearDown() {
    ReleaseAllServices();
    // With an error code remove_all reports a failure instead of throwing out of the teardown.
    std::error_code error;
    std::filesystem::remove_all(m_folder, error);
}

void CMediaTest::AddFile(const std::string& name, const Content::Bytes& bytes) { engine->AddFile(name, bytes); }

void CMediaTest::AddFile(const std::string& name, const std::string& text) { engine->AddFile(name, text); }

std::vector<std::string> CMediaTest::LogLines() const { return engine->LogLines(); }

bool CMediaTest::Logged(const std::string& line) const {
    for (const std::string& l : engine->LogLines())
        if (l == line) return true;
    return false;
}

int CMediaTest::CountLogged(const std::string& prefix) const {
    int count = 0;
    // rfind limited to position 0 matches only at the start of a line.
    for (const std::string& l : engine->LogLines())
        if (l.rfind(prefix, 0) == 0) ++count;
    return count;
}

void CMediaTest::ClearLog() { engine->ClearLog(); }

const std::vector<hgeQuad>& CMediaTest::Quads() const {
    // The returned reference shows the quads as of this call; the next call overwrites the same
    // vector.
    m_quads = engine->Quads();
    return m_quads;
}

void CMediaTest::ClearQuads() { engine->ClearCalls(); }

THolder<HGENS::CResource> CMediaTest::LoadScript(const std::string& body) {
    AddFile("Animation\\effects.as", Description(body));
    return LoadDescription();
}

THolder<HGENS::CResource> CMediaTest::LoadDescription() {
    THolder<HGENS::CResource> registry = HGENS::CResource::GetInstance();
    registry->LoadDescription();
    return registry;
}

void CMediaTest::ReleaseRegistry() { HGENS::CResource::GetInstance()->ReleaseAll(); }

}  // namespace QX::Testing
