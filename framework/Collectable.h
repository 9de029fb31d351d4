#pragma once
// Objects that take part in the application's collection pass (see Passe.h).

#include <memory>

#include "framework/ApplicationCorvane.h"
#include "framework/Passe.h"

namespace zem {

class ICollectable {
 public:
  virtual TOptionsPasse GetOptions() const = 0;
  virtual void SetOptions(TOptionsPasse options) = 0;
  virtual bool GetCollecteActive() const = 0;
  virtual void SetCollecteActive(bool valeur) = 0;
  virtual void AjouterOptions(TOptionsPasse options) = 0;
  virtual void RetirerOptions(TOptionsPasse options) = 0;
  // erreur: none on entry; on return, the gathered tree or still none.
  virtual void Collecter(TOptionsPasse options, std::unique_ptr<TErreur>& erreur) = 0;

 protected:
  ~ICollectable() = default;
};

struct TTraitsCollecte {
  using Interface = ICollectable;
  static constexpr const char* NomsOptions[4] = {"OC_Globale", "OC_AvecDestruction", "OC_AvecTrace",
                                                 "OC_AvecMessage"};
  static constexpr const char* NomRacine = "TCustomCollectable.Collecter";
  static constexpr const char* NomInterrupteur = "CollecteActive";
  static bool Actif(const ICollectable& objet) { return objet.GetCollecteActive(); }
  static void Passer(ICollectable& objet, TOptionsPasse options, std::unique_ptr<TErreur>& erreur) {
    objet.Collecter(options, erreur);
  }
};

using TChaineCollectable = TChaineOptions<TTraitsCollecte>;

class TCustomCollectable : public TCustomPasse<TTraitsCollecte>, public IAbandonAuPool {
 public:
  // possedeObjets: whether the list frees its items.
  explicit TCustomCollectable(bool possedeObjets) : TCustomPasse(possedeObjets) {}
  const char* NomClasse() const override { return "TCustomCollectable"; }

  bool GetCollecteActive() const override { return Actif(); }
  void SetCollecteActive(bool valeur) override { SetActif(valeur); }
  // Left to the purge pool: no collection pass visits it any more.
  void SurAbandonAuPool() override { SetCollecteActive(false); }
  // The base pass; a derived class does its own work and calls it for its items.
  void Collecter(TOptionsPasse options, std::unique_ptr<TErreur>& erreur) override {
    PasseDeBase(options, erreur);
  }
};

}  // namespace zem
