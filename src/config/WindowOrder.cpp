/*
 * Lays out every field in the order the window presents it, and checks once, on first use, that
 * this order names each field exactly once. buildOrder reuses inputPageFields for both input
 * pages, so a page's tab order and its place in the overall order cannot drift apart.
 */
#include "config/WindowOrder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace rtw::config {
namespace {

std::array<FieldId, kFieldCount> buildOrder() {
    std::array<FieldId, kFieldCount> order{};
    std::size_t next = 0;
    // at() throws std::out_of_range if the rows add more than kFieldCount fields, before the check
    // below can run.
    const auto add = [&](FieldId id) { order.at(next++) = id; };
    const auto addList = [&](ListId list) {
        for (int k = 1; k <= listSize(list); ++k) {
            add(entryField(list, k));
        }
    };
    for (int input = 1; input <= 2; ++input) {
        for (const FieldId id : inputPageFields(input)) {
            add(id);
        }
    }
    addList(ListId::TCZSSMS);
    add(field::spinINTERVAL);
    add(field::spinCAS);
    add(field::spinKREDIT);
    for (int output = 1; output <= 2; ++output) {
        add(field::memoSMSZAP(output));
        add(field::memoSMSVYP(output));
        add(field::SpinCASRELE(output));
        add(field::MemoDTMFZAP(output));
        add(field::MemoDTMFVYP(output));
    }
    for (const ListId list : {ListId::POV1, ListId::POV2, ListId::POO1, ListId::POO2}) {
        addList(list);
    }
    // Sorting a copy and comparing each slot with its index proves the ids are 0 to kFieldCount-1,
    // none missing or repeated: a duplicate pushes some later slot off its index.
    std::array<FieldId, kFieldCount> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (next != sorted.size() || sorted.at(i) != i) {
            throw std::logic_error("the window's order must name every field once");
        }
    }
    return order;
}

} // namespace

std::vector<FieldId> inputPageFields(int input) {
    std::vector<FieldId> fields;
    const auto addList = [&](ListId list) {
        for (int k = 1; k <= listSize(list); ++k) {
            fields.push_back(entryField(list, k));
        }
    };
    addList(input == 1 ? ListId::TCV1 : ListId::TCV2);
    fields.push_back(field::memoSMSV(input));
    fields.push_back(field::memoSMSNV(input));
    addList(input == 1 ? ListId::PZS1 : ListId::PZS2);
    fields.push_back(field::rbVST(input, field::Contact::NO));
    fields.push_back(field::rbVST(input, field::Contact::NC));
    fields.push_back(field::spinDELAY(input));
    return fields;
}

std::span<const FieldId> windowOrder() {
    static const std::array<FieldId, kFieldCount> order = buildOrder();
    return order;
}

} // namespace rtw::config
