#include "export/gerber/ApertureDictionary.h"

namespace lumetra {
namespace {

/// Lower numbers are operations.
constexpr int FIRST_ID = 10;

} // namespace

ApertureDictionary::ApertureDictionary() {
    addIfNew(CircleAperture(0.5f));
}

const ApertureDictionaryItem& ApertureDictionary::addIfNew(const BaseAperture& aperture) {
    const QString& key = aperture.getCommand_Aperture_Template();
    if (const auto found = m_indexByTemplate.constFind(key); found != m_indexByTemplate.cend())
        return m_items[*found];
    m_indexByTemplate.insert(key, m_items.size());
    m_items.push_back({FIRST_ID + getSize(), aperture});
    return m_items.back();
}

bool ApertureDictionary::isInDictionary(const BaseAperture& aperture) const {
    return m_indexByTemplate.contains(aperture.getCommand_Aperture_Template());
}

const BaseAperture* ApertureDictionary::getApertureById(int id) const {
    return id >= FIRST_ID && id < FIRST_ID + getSize() ? &m_items[size_t(id - FIRST_ID)].aperture : nullptr;
}

void ApertureDictionary::clear() {
    m_items.clear();
    m_indexByTemplate.clear();
}

} // namespace lumetra
