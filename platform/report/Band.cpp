/*
 * Builds bands and looks up their printables by name: a linear search returning the first match,
 * or null without one.
 */
#include "platform/report/Band.h"

namespace report {

Band::Band(BandKind kind, QString name, qreal heightMm)
    : m_kind(kind)
    , m_name(std::move(name))
    , m_height(heightMm)
{
}

Band::~Band() = default;

Printable* Band::printable(const QString& name) const
{
    for (const auto& printable : m_printables) {
        if (printable->name() == name)
            return printable.get();
    }
    return nullptr;
}

} // namespace report
