/*
 * Hands out aperture numbers by looking in two indexes, first by exact bits and then by printed
 * text. Both hold positions in the same item list, and an item's number is its position plus 10.
 */
#include "export/gerber/ApertureDictionary.h"

namespace lumetra {
namespace {

/// Lower numbers are operations.
constexpr int FIRST_ID = 10;

} // namespace

size_t ApertureDictionary::HashExact::operator()(const BaseAperture::Exact& exact) const {
    // Each element asks for its aperture, so this is a few multiplications rather than a general hash.
    const auto mix = [](std::uint64_t bits) {
        bits *= 0x9e3779b97f4a7c15;
        // Multiplying carries the differences to the high bits; the shift brings them back down to
        // where buckets are often chosen.
        return bits ^ (bits >> 29);
    };
    // Type and count sit above the 32 bits of the third size. The type is made unsigned first, so
    // that a negative char cannot spill into the count.
    return mix(exact.sizes[0] | std::uint64_t(exact.sizes[1]) << 32) ^
           mix(exact.sizes[2] | std::uint64_t(std::uint8_t(exact.type)) << 32 | std::uint64_t(exact.count) << 40);
}

ApertureDictionary::ApertureDictionary() {
    addIfNew(CircleAperture(0.5f));
}

const ApertureDictionaryItem& ApertureDictionary::addIfNew(const BaseAperture& aperture) {
    const BaseAperture::Exact exact = aperture.exact();
    if (const auto found = m_indexByExact.find(exact); found != m_indexByExact.end())
        return m_items[found->second];
    const auto [byTemplate, isNew] =
        m_indexByTemplate.try_emplace(aperture.getCommand_Aperture_Template(), m_items.size());
    // A circle of 0.50000006 misses the exact index but prints as "C,0.5", so it shares number 10
    // with the default one. A new item at position 3 gets 13.
    if (isNew)
        m_items.push_back({FIRST_ID + getSize(), aperture});
    m_indexByExact.emplace(exact, byTemplate->second);
    // Growing a deque at its end does not move its items, so references returned earlier stay
    // valid until clear.
    return m_items[byTemplate->second];
}

bool ApertureDictionary::isInDictionary(const BaseAperture& aperture) const {
    return m_indexByExact.contains(aperture.exact()) ||
           m_indexByTemplate.contains(aperture.getCommand_Aperture_Template());
}

const BaseAperture* ApertureDictionary::getApertureById(int id) const {
    // The id can be turned straight into a position because numbers have no gaps.
    return id >= FIRST_ID && id < FIRST_ID + getSize() ? &m_items[size_t(id - FIRST_ID)].aperture : nullptr;
}

void ApertureDictionary::clear() {
    m_items.clear();
    m_indexByTemplate.clear();
    m_indexByExact.clear();
}

} // namespace lumetra
