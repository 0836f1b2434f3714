#pragma once

namespace lumetra::AutoRouteTester {

/// Searches a route across the board from its lower left to its upper right cell and writes it to the debug log. The
/// board is not changed.
void test();

} // namespace lumetra::AutoRouteTester
