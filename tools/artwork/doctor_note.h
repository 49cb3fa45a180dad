// The signs on the Doctor's note: eight rungs of a twisted ladder, each with
// two of the letters of DNA. The generator draws them; the tests read them
// back into the date they stand for.
#pragma once

namespace artwork {

constexpr const char* DoctorRungs[8] = {"AC", "CT", "AA", "CG", "AC", "GC", "GC", "CA"};

} // namespace artwork
