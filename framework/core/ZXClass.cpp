#include "framework/core/ZXClass.h"

#include <QHash>

#include <algorithm>
#include <mutex>

namespace zx {

namespace {

// Class names compare ignoring case, as the system's class tests do.
QString foldName(QStringView name)
{
    return name.toString().toCaseFolded();
}

} // namespace

PublishedProperty::PublishedProperty(QString name, Getter getter)
    : name_(std::move(name)), getter_(std::move(getter))
{
}

ClassInfo::ClassInfo(QString name, const ClassInfo* parent, Factory factory,
                     std::vector<PublishedProperty> properties)
    : name_(std::move(name)),
      foldedName_(foldName(name_)),
      foldedHash_(qHash(foldedName_)),
      parent_(parent),
      factory_(std::move(factory)),
      properties_(std::move(properties))
{
    ClassRegistry::instance().add(*this);
}

ClassInfo::~ClassInfo()
{
    ClassRegistry::instance().remove(*this);
}

bool ClassInfo::inheritsFrom(QStringView className) const
{
    const QString folded = foldName(className);
    for (const ClassInfo* info = this; info != nullptr; info = info->parent_) {
        if (info->foldedName_ == folded)
            return true;
    }
    return false;
}

bool ClassInfo::inheritsFrom(const ClassInfo& other) const
{
    for (const ClassInfo* info = this; info != nullptr; info = info->parent_) {
        if (info == &other || (info->foldedHash_ == other.foldedHash_ && info->foldedName_ == other.foldedName_))
            return true;
    }
    return false;
}

std::unique_ptr<TObject> ClassInfo::create(TObject* owner) const
{
    if (!factory_)
        return nullptr;
    return factory_(owner);
}

std::vector<const PublishedProperty*> ClassInfo::publishedProperties() const
{
    std::vector<const PublishedProperty*> result;
    QStringList seen;
    for (const ClassInfo* info = this; info != nullptr; info = info->parent_) {
        for (const PublishedProperty& property : info->properties_) {
            const QString folded = foldName(property.name());
            if (seen.contains(folded))
                continue;
            seen.append(folded);
            result.push_back(&property);
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const PublishedProperty* a, const PublishedProperty* b) {
                         return QString::compare(a->name(), b->name(), Qt::CaseInsensitive) < 0;
                     });
    return result;
}

struct ClassRegistry::State {
    mutable std::mutex mutex;
    // Every registered record in registration order; a name may occur more than once
    // when several deliverables carry the same class.
    std::vector<const ClassInfo*> classes;
};

ClassRegistry::ClassRegistry() : state_(std::make_unique<State>()) {}

ClassRegistry::~ClassRegistry() = default;

ClassRegistry& ClassRegistry::instance()
{
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(const ClassInfo& info)
{
    std::lock_guard lock(state_->mutex);
    state_->classes.push_back(&info);
}

void ClassRegistry::remove(const ClassInfo& info)
{
    std::lock_guard lock(state_->mutex);
    auto& classes = state_->classes;
    classes.erase(std::remove(classes.begin(), classes.end(), &info), classes.end());
}

const ClassInfo* ClassRegistry::find(QStringView className) const
{
    std::lock_guard lock(state_->mutex);
    for (const ClassInfo* info : state_->classes) {
        if (info->name().compare(className, Qt::CaseInsensitive) == 0)
            return info;
    }
    return nullptr;
}

std::unique_ptr<TObject> ClassRegistry::create(QStringView className, TObject* owner) const
{
    const ClassInfo* info = find(className);
    return info != nullptr ? info->create(owner) : nullptr;
}

QStringList ClassRegistry::classNames() const
{
    std::lock_guard lock(state_->mutex);
    QStringList names;
    for (const ClassInfo* info : state_->classes)
        names.append(info->name());
    return names;
}

bool isClassType(const TObject* object, QStringView className)
{
    return object != nullptr && object->ClassType().inheritsFrom(className);
}

} // namespace zx

TObject::~TObject() = default;

const zx::ClassInfo& TObject::staticClass()
{
    static const zx::ClassInfo info(QStringLiteral("TObject"), nullptr, {}, {});
    return info;
}

const zx::ClassInfo& TObject::ClassType() const
{
    return staticClass();
}

namespace {
[[maybe_unused]] const zx::ClassInfo& zxRegisteredTObject = TObject::staticClass();
}
