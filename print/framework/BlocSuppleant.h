#pragma once
// A settings block of a window of its own that stands in for the settings
// of the same kind that a drawing reads (the timetable print settings, the
// council print settings) for the time of a run: the shared settings kept
// aside, replaced by the window's, put back once; and the shared settings'
// own routines (checks, defaults, file codecs) run on the window's block by
// swapping the two for the time of a call.

#include <utility>

namespace zem {

template <class T>
class TBlocSuppleant {
 public:
  // `enAttente` is set by a save and cleared by its restore.
  TBlocSuppleant(T& bloc, T& sauvegarde, T& partage, bool& enAttente)
      : bloc_(bloc), sauvegarde_(sauvegarde), partage_(partage), enAttente_(enAttente) {}

  // A routine of the shared settings, run on the window's block.
  template <class Fn>
  auto SurLeBloc(Fn fn) const {
    struct TEchange {
      T& a;
      T& b;
      TEchange(T& x, T& y) : a(x), b(y) { std::swap(a, b); }
      ~TEchange() { std::swap(a, b); }
      TEchange(const TEchange&) = delete;
      TEchange& operator=(const TEchange&) = delete;
    } echange(bloc_, partage_);
    return fn();
  }
  void Sauvegarder() const {
    sauvegarde_ = partage_;
    enAttente_ = true;
  }
  void Appliquer() const { partage_ = bloc_; }
  void Restaurer() const {
    partage_ = sauvegarde_;
    enAttente_ = false;
  }
  void Liberer() const {
    bloc_ = T{};
    sauvegarde_ = T{};
    enAttente_ = false;
  }

 private:
  T& bloc_;
  T& sauvegarde_;
  T& partage_;
  bool& enAttente_;
};

}  // namespace zem
