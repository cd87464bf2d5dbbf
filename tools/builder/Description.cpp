/*
 * Joins the script parts into one description and works out the number each resource will get when
 * the script runs. DescriptionCallNames finds the names in the text, CNumbers turns them into
 * numbered constants, and JoinDescription writes these out together with a FillResource that calls
 * the parts' step functions. The numbers are right only because the counting loops and the
 * generated calls go through the parts in the same order; a change to one side needs the same
 * change to the other.
 */
#include "tools/builder/Description.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <regex>
#include <set>

namespace QX::Content {
namespace {

struct CNumberedKind {
    const char* call;
    const char* prefix;
};

// Each prefix has its own count from 0. The order of the rows only decides the order in which the
// constants are written.
constexpr CNumberedKind kNumberedKinds[] = {
    {"AddTexture", "TEX_"},    {"AddHGESpriteInfo", "SPR_"}, {"AddFont", "FONT_"},
    {"AddTextInfo", "STYLE_"}, {"AddSoundInfo", "SND_"},
};

constexpr const char* kTextPrefix = "TEXT_";

// The text with comments blanked out; string literals are kept whole.
std::string StripComments(const std::string& text) {
    // Blanking instead of cutting keeps the length and the line breaks. Literals are stepped over
    // so that a // inside a name does not start a comment.
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '"') {
            for (++i; i < out.size() && out[i] != '"'; ++i)
                if (out[i] == '\\') ++i;
        } else if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const std::size_t end = out.find("*/", i + 2);
            // A block comment that is never closed runs to the end of the text.
            const std::size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n') out[i] = ' ';
            // The outer loop adds one again; without this step back the character right after the
            // comment would go unseen, and it may open a literal or another comment.
            --i;
        }
    }
    return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The name is put in front of function names and, through them, into the regular expression of
// DefinesFunction, so nothing but letters, digits and underscores may pass.
bool IsScriptName(const std::string& name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (const char c : name)
        if (!IsNameChar(c)) return false;
    return true;
}

// "interfaces.button_up" -> "INTERFACES_BUTTON_UP".
std::string ConstantName(const char* prefix, const std::string& name) {
    // Different names can meet in one constant: a.b and a_b both end in A_B. CNumbers::Add refuses
    // the second.
    std::string out = prefix;
    for (const char c : name)
        out += IsNameChar(c) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : '_';
    return out;
}

std::string StepFunction(const std::string& partName, const std::string& step) {
    return partName.empty() ? step : partName + "_" + step;
}

// Expects text without comments, or a commented-out function would count as defined. The group in
// front keeps a longer word that ends in void from matching.
bool DefinesFunction(const std::string& code, const std::string& function) {
    const std::regex declaration("(^|[^A-Za-z0-9_])void\\s+" + function + "\\s*\\(");
    return std::regex_search(code, declaration);
}

// Hands out the numbers, counting per prefix, and collects the constant lines. A constant may
// occur once over all prefixes; m_origins remembers where each came from for the message. A
// refused name takes no number.
class CNumbers {
public:
    bool Add(const char* prefix, const std::string& name, const std::string& where) {
        const std::string constant = ConstantName(prefix, name);
        const auto [at, added] = m_origins.try_emplace(constant, "\"" + name + "\" in " + where);
        if (!added) {
            std::fprintf(stderr, "two resources would share the constant %s: %s and \"%s\" in %s\n", constant.c_str(),
                         at->second.c_str(), name.c_str(), where.c_str());
            return false;
        }
        m_text += "const int " + constant + " = " + std::to_string(m_next[prefix]++) + ";\n";
        return true;
    }
    // The count so far is also the number the next name will get.
    int Count(const char* prefix) { return m_next[prefix]; }
    const std::string& Text() const { return m_text; }

private:
    std::map<std::string, std::string> m_origins;
    std::map<std::string, int> m_next;
    std::string m_text;
};

}  // namespace

const std::vector<std::string>& DescriptionSteps() {
    static const std::vector<std::string> steps = {"AddTextures",   "AddSpriteInfos", "AddFonts",
                                                   "AddTextStyles", "AddSounds",      "Fill"};
    return steps;
}

std::vector<std::string> DescriptionCallNames(const std::string& description, const std::string& call) {
    std::vector<std::string> names;
    const std::string code = StripComments(description);
    for (std::size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
        // Skips a longer name that merely ends in the call. AddTextures is passed over further
        // down, because an s and not a bracket follows AddTexture.
        if (at > 0 && IsNameChar(code[at - 1])) continue;
        std::size_t i = at + call.size();
        while (i < code.size() && IsSpace(code[i])) ++i;
        if (i >= code.size() || code[i] != '(') continue;
        for (++i; i < code.size() && IsSpace(code[i]);) ++i;
        if (i >= code.size() || code[i] != '"') continue;
        const std::size_t end = code.find('"', i + 1);
        // With no closing quote left in the text, no later call can hold a whole literal either.
        if (end == std::string::npos) break;
        names.push_back(code.substr(i + 1, end - i - 1));
    }
    return names;
}

bool JoinDescription(const std::string& head, const std::vector<CDescriptionPart>& modules,
                     const std::vector<std::string>& textKeys, std::string& out,
                     const std::vector<CPinnedTexture>& pinned) {
    bool ok = true;
    // The head is part 0 with an empty name, which makes StepFunction leave its functions
    // unprefixed.
    std::vector<CDescriptionPart> parts = {{"", head}};
    std::set<std::string> names;
    for (const CDescriptionPart& module : modules) {
        if (!IsScriptName(module.name)) {
            std::fprintf(stderr, "the module name \"%s\" cannot prefix script functions\n", module.name.c_str());
            ok = false;
        } else if (!names.insert(module.name).second) {
            std::fprintf(stderr, "two module scripts are named %s\n", module.name.c_str());
            ok = false;
        } else {
            parts.push_back(module);
        }
    }
    auto where = [](const CDescriptionPart& part) { return part.name.empty() ? std::string("the head") : part.name; };

    CNumbers numbers;
    // Within a kind the parts are counted in the order FillResource calls them: if the head adds 3
    // textures and the first module 2, the module's get 3 and 4.
    for (const CNumberedKind& kind : kNumberedKinds)
        for (const CDescriptionPart& part : parts)
            for (const std::string& name : DescriptionCallNames(part.text, kind.call))
                ok = numbers.Add(kind.prefix, name, where(part)) && ok;
    for (const std::string& key : textKeys) ok = numbers.Add(kTextPrefix, key, "the text table") && ok;

    std::vector<CPinnedTexture> pins = pinned;
    // Ids are only handed out upwards, so the pins must be taken from the lowest. With 5 textures
    // before it, a pin at 7 gets fillers 5 and 6 and then its own id; a second pin at 7 finds the
    // count at 8 and is refused.
    std::sort(pins.begin(), pins.end(), [](const CPinnedTexture& a, const CPinnedTexture& b) { return a.id < b.id; });
    std::string pinCalls;
    for (const CPinnedTexture& pin : pins) {
        const int next = numbers.Count("TEX_");
        if (pin.id < next) {
            std::fprintf(stderr, "the texture \"%s\" cannot have the id %d: %d textures come before it\n",
                         pin.name.c_str(), pin.id, next);
            ok = false;
            continue;
        }
        for (int id = next; id < pin.id; ++id) {
            const std::string filler = kFillerTexturePrefix + std::to_string(id);
            ok = numbers.Add("TEX_", filler, "the pinned textures") && ok;
            pinCalls += "    r.AddTexture(\"" + filler + "\");\n";
        }
        ok = numbers.Add("TEX_", pin.name, "the pinned textures") && ok;
        pinCalls += "    r.AddTexture(\"" + pin.name + "\");\n";
    }
    const char* kPinnedStep = "ContentBuilder_AddPinnedTextures";

    std::string fill = "void FillResource(CResourceReader@ r)\n{\n";
    // Steps are the outer loop, so all parts finish one step before any starts the next. Functions
    // a part does not define are not called.
    for (const std::string& step : DescriptionSteps()) {
        for (const CDescriptionPart& part : parts)
            if (DefinesFunction(StripComments(part.text), StepFunction(part.name, step)))
                fill += "    " + StepFunction(part.name, step) + "(r);\n";
        // The pinned textures were numbered after those of all parts, so their call must follow
        // the last AddTextures.
        if (step == "AddTextures" && !pinCalls.empty()) fill += std::string("    ") + kPinnedStep + "(r);\n";
    }
    fill += "}\n";

    out = head;
    if (!out.empty() && out.back() != '\n') out += '\n';
    out += "\n// ---- numbers, written by the content builder -------------------------\n";
    out += numbers.Text();
    // Starts at 1 because the head is already at the top of out.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        out += "\n// ---- module script " + parts[i].name + " ----\n";
        out += parts[i].text;
        if (!out.empty() && out.back() != '\n') out += '\n';
    }
    out += "\n// ---- written by the content builder ----------------------------------\n";
    // Standing after all the parts, these calls are also the last ones found when the joined text
    // is searched for AddTexture, so positions there equal the ids.
    if (!pinCalls.empty()) out += std::string("void ") + kPinnedStep + "(CResourceReader@ r)\n{\n" + pinCalls + "}\n\n";
    out += fill;
    return ok;
}

}  // namespace QX::Content
