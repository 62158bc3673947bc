#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// Base of everything the engine owns and destroys: game objects and components. Each object carries a
// liveness cell that its weak references share; the destructor clears it, so a Ref to a destroyed object
// reads as none instead of dangling.
class Object {
public:
    std::string name;

    Object();
    explicit Object(std::string objectName);
    // A copy is a new object with a liveness of its own.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    template <class T> friend class Ref;
    std::shared_ptr<Object*> life;
};

// A weak reference to an engine object. Reads as none (nullptr) once the target has been destroyed.
// Dereferencing costs one load; copying costs a reference count.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : cell(object ? object->life : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return cell && *cell ? static_cast<T*>(*cell) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<Object*> cell;
};

} // namespace engine
