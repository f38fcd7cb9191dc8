#pragma once

// The framework's run-time classes: every framework class has one record with its
// name, its parent, its virtual constructor and its published properties.
//
// Classes are tested by name up the parent chain, ignoring case, so that an object
// made by another deliverable's copy of a class passes the same tests as our own.
// Objects are created through a class record the way a class reference calls the
// virtual constructor Create(AOwner).
//
// A class declares itself with ZX_CLASS(Name) in its body and registers itself once
// with ZX_REGISTER_CLASS(Name, Parent, published properties...) in its source file.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class TObject;

namespace zx {

// A published property: its name (with the leading underscore of the framework's
// published names) and how to reach its value, a class-typed object or none.
class PublishedProperty {
public:
    using Getter = std::function<TObject*(TObject&)>;

    PublishedProperty(QString name, Getter getter);

    const QString& name() const { return name_; }
    TObject* value(TObject& object) const { return getter_(object); }

private:
    QString name_;
    Getter getter_;
};

// The run-time record of one class. Constructing a record registers it; destroying it
// (when its library unloads) takes it out of the registry again.
class ClassInfo {
public:
    using Factory = std::function<std::unique_ptr<TObject>(TObject* owner)>;

    ClassInfo(QString name, const ClassInfo* parent, Factory factory,
              std::vector<PublishedProperty> properties);
    ~ClassInfo();
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const QString& name() const { return name_; }
    const ClassInfo* parent() const { return parent_; }

    // True when this class or one of its ancestors is named className, ignoring case.
    bool inheritsFrom(QStringView className) const;
    // The same test with the other class's name.
    bool inheritsFrom(const ClassInfo& other) const;

    // Creating through the class: the virtual constructor with the owner. Abstract
    // classes and classes without such a constructor create nothing.
    bool canCreate() const { return static_cast<bool>(factory_); }
    std::unique_ptr<TObject> create(TObject* owner = nullptr) const;

    // The properties this class itself publishes.
    const std::vector<PublishedProperty>& ownProperties() const { return properties_; }
    // Every published property of the class, its own and its ancestors', sorted by
    // name ignoring case; a property published again by a descendant replaces the
    // ancestor's of the same name.
    std::vector<const PublishedProperty*> publishedProperties() const;

private:
    QString name_;
    QString foldedName_;
    // The hash of the folded name: names of different hashes differ, so a test up the
    // parent chain compares texts only where the hashes agree.
    std::size_t foldedHash_;
    const ClassInfo* parent_;
    Factory factory_;
    std::vector<PublishedProperty> properties_;
};

// The one table of the process's registered classes, looked up by name.
class ClassRegistry {
public:
    static ClassRegistry& instance();

    // The class of that name, ignoring case; nullptr when no such class is registered.
    // When two deliverables register a class of the same name, the first one found
    // still registered answers.
    const ClassInfo* find(QStringView className) const;
    std::unique_ptr<TObject> create(QStringView className, TObject* owner = nullptr) const;
    QStringList classNames() const;

private:
    friend class ClassInfo;
    ClassRegistry();
    ~ClassRegistry();
    void add(const ClassInfo& info);
    void remove(const ClassInfo& info);

    struct State;
    std::unique_ptr<State> state_;
};

// The test of the framework: false for no object, else whether the object's class or
// an ancestor is named className, ignoring case.
bool isClassType(const TObject* object, QStringView className);

// The object as T when its class is T or a descendant of T, else nullptr.
template <class T>
T* zx_cast(TObject* object);
template <class T>
const T* zx_cast(const TObject* object);

// A published property reaching a member of the class: a plain pointer, an owning
// pointer or a member function that returns the value.
template <class C, class M>
PublishedProperty publish(QString name, M C::*member);

// The virtual constructor of C for its class record: C(TObject* owner) or C().
template <class C>
ClassInfo::Factory factoryFor();

} // namespace zx

// The root of every class that has a class record.
class TObject {
public:
    virtual ~TObject();
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    static const zx::ClassInfo& staticClass();
    virtual const zx::ClassInfo& ClassType() const;

    QString ClassName() const { return ClassType().name(); }
    bool InheritsFrom(QStringView className) const { return ClassType().inheritsFrom(className); }

protected:
    TObject() = default;
};

#define ZX_CLASS(ClassName)                                                     \
public:                                                                         \
    static const ::zx::ClassInfo& staticClass();                                \
    const ::zx::ClassInfo& ClassType() const override { return staticClass(); } \
                                                                                \
private:

// Defines ClassName::staticClass() and registers the class when its library loads.
// The optional arguments are the published properties: zx::publish("_Name", &Class::FName).
#define ZX_REGISTER_CLASS(ClassName, ParentName, ...)                                     \
    const ::zx::ClassInfo& ClassName::staticClass()                                       \
    {                                                                                     \
        static_assert(std::is_base_of_v<ParentName, ClassName>,                           \
                      #ClassName " must derive from " #ParentName);                       \
        static const ::zx::ClassInfo info(QStringLiteral(#ClassName), &ParentName::staticClass(), \
                                          ::zx::factoryFor<ClassName>(), {__VA_ARGS__});  \
        return info;                                                                      \
    }                                                                                     \
    namespace {                                                                           \
    [[maybe_unused]] const ::zx::ClassInfo& zxRegistered##ClassName = ClassName::staticClass(); \
    }

namespace zx {

template <class T>
T* zx_cast(TObject* object)
{
    if (object == nullptr || !object->ClassType().inheritsFrom(T::staticClass()))
        return nullptr;
    return static_cast<T*>(object);
}

template <class T>
const T* zx_cast(const TObject* object)
{
    if (object == nullptr || !object->ClassType().inheritsFrom(T::staticClass()))
        return nullptr;
    return static_cast<const T*>(object);
}

namespace detail {
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T, class D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};
} // namespace detail

template <class C, class M>
PublishedProperty publish(QString name, M C::*member)
{
    return PublishedProperty(std::move(name), [member](TObject& object) -> TObject* {
        C& self = static_cast<C&>(object);
        if constexpr (std::is_member_function_pointer_v<M C::*>)
            return (self.*member)();
        else if constexpr (detail::IsUniquePtr<M>::value)
            return (self.*member).get();
        else
            return self.*member;
    });
}

template <class C>
ClassInfo::Factory factoryFor()
{
    if constexpr (std::is_abstract_v<C>)
        return {};
    else if constexpr (std::is_constructible_v<C, TObject*>)
        return [](TObject* owner) -> std::unique_ptr<TObject> { return std::make_unique<C>(owner); };
    else if constexpr (std::is_default_constructible_v<C>)
        return [](TObject*) -> std::unique_ptr<TObject> { return std::make_unique<C>(); };
    else
        return {};
}

} // namespace zx
