#pragma once
// The check of a store's invariants deferred to the end of a walk that
// changes each of its records (store/Xi.cpp).

namespace zem::Xi {

// While it lives, a walk that changes every record of a store (a save
// writing each record's place in the file) has that store's invariants
// checked once, when it ends, rather than after each change: a fault any of
// the changes leaves is still found, without a walk of the whole store per
// record. Only in a build with ZEM_INVARIANTS; one store at a time (while an
// inner one lives, the outer store is checked at each change again).
class TVerificationEnFin {
 public:
  explicit TVerificationEnFin(const void* handle);
  ~TVerificationEnFin();
  TVerificationEnFin(const TVerificationEnFin&) = delete;
  TVerificationEnFin& operator=(const TVerificationEnFin&) = delete;

 private:
  const void* handle_;
  const void* precedent_;
};

}  // namespace zem::Xi
