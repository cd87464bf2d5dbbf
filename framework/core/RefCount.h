#pragma once
// Counted objects and the interface base. Counting is plain: the program runs
// on one thread.

namespace QX {

class CRefCount {
public:
    CRefCount() = default;
    CRefCount(const CRefCount&) = delete;
    CRefCount& operator=(const CRefCount&) = delete;
    virtual ~CRefCount() = default;

    // Returns the new count.
    virtual int AddRef() { return ++m_refCount; }

    // At zero the object destroys itself and 0 is returned.
    virtual int Release() {
        const int count = --m_refCount;
        if (count == 0) delete this;
        return count;
    }

    int GetRefCount() const { return m_refCount; }

private:
    // A new object starts at 0: whoever first stores it in a holder raises it to 1.
    int m_refCount = 0;
};

// Interface numbers for IBase::QueryInterface. Other numbers are answered by no class.
enum EInterfaceId : int {
    IID_IBase = 0,
    IID_IObjectAnimation = 1,
    IID_ISound = 2,
    IID_IDrawable = 3,
    IID_ISubstitutedContainer = 4,
    IID_ISprite = 5,
    IID_ITextSprite = 6,
    IID_IAnimation = 7,
    IID_IParticle = 13,
};

// The virtual base of every framework interface. An object that implements
// several interfaces shares one IBase and one count; its interfaces are
// reached only by asking for their numbers.
class IBase {
public:
    virtual int AddRef() = 0;
    virtual int Release() = 0;
    // For a number the object answers: writes the interface pointer, adds one
    // reference and returns true. Otherwise writes null and returns false.
    virtual bool QueryInterface(const int& id, void** out) = 0;

protected:
    ~IBase() = default;
};

// Joins a counted object to the interfaces it implements: the interfaces'
// AddRef and Release are the object's own count.
template <class... Interfaces>
class TRefCountImpl : public CRefCount, public Interfaces... {
public:
    int AddRef() override { return CRefCount::AddRef(); }
    int Release() override { return CRefCount::Release(); }
};

}  // namespace QX
