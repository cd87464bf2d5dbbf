#include "tests/framework/media/RecordingHge.h"

namespace QX::Testing {

CRecordingHge& CRecordingHge::Instance() {
    static CRecordingHge engine;
    return engine;
}

}  // namespace QX::Testing

// Weak, so that an engine linked into this program later takes precedence;
// these tests then fail loudly, since nothing is recorded.
__attribute__((weak)) HGE* hgeCreate(int) {
    QX::Testing::CRecordingHge& engine = QX::Testing::CRecordingHge::Instance();
    engine.AddRef();
    return &engine;
}
