#pragma once
// One named animation of the resource description: its elements' object
// data in element order and its named parts in script order.

#include <string>
#include <utility>
#include <vector>

#include "framework/core/IAnimationData.h"
#include "framework/core/IObjectData.h"

namespace QX::HGENS {

class CAnimationData : public IAnimationData {
public:
    explicit CAnimationData(std::string name) : m_name(std::move(name)) {}

    THolder<IAnimation> CreateAnimation() override;
    const char* GetName() override { return m_name.c_str(); }
    THolder<INamedPart> FindNamedPart(const char* name) override;
    THolder<IObjectData> GetObjectData(int index) override;
    int GetObjectDataCount() override { return static_cast<int>(m_objectData.size()); }

    // Building, by the description reader only.
    void AddNamedPart(const THolder<INamedPart>& part) { m_namedParts.push_back(part); }
    void AddObjectData(const THolder<IObjectData>& data) { m_objectData.push_back(data); }

private:
    std::string m_name;
    std::vector<THolder<INamedPart>> m_namedParts;
    std::vector<THolder<IObjectData>> m_objectData;
};

}  // namespace QX::HGENS
