#pragma once
// Objects that take part in the application's verification pass (see Passe.h).

#include <memory>

#include "framework/Passe.h"

namespace zem {

class IVerifiable {
 public:
  virtual TOptionsPasse GetOptions() const = 0;
  virtual void SetOptions(TOptionsPasse options) = 0;
  virtual bool GetVerificationActive() const = 0;
  virtual void SetVerificationActive(bool valeur) = 0;
  virtual void AjouterOptions(TOptionsPasse options) = 0;
  virtual void RetirerOptions(TOptionsPasse options) = 0;
  // erreur: none on entry; on return, the gathered tree or still none.
  virtual void Verifier(TOptionsPasse options, std::unique_ptr<TErreur>& erreur) = 0;

 protected:
  ~IVerifiable() = default;
};

struct TTraitsVerification {
  using Interface = IVerifiable;
  static constexpr const char* NomsOptions[4] = {"OV_Globale", "OV_AvecCorrection", "OV_AvecTrace",
                                                 "OV_AvecMessage"};
  static constexpr const char* NomRacine = "TCustomVerifiable.Verifier";
  static constexpr const char* NomInterrupteur = "VerificationActive";
  static void Passer(IVerifiable& objet, TOptionsPasse options, std::unique_ptr<TErreur>& erreur) {
    objet.Verifier(options, erreur);
  }
};

using TChaineVerification = TChaineOptions<TTraitsVerification>;

class TCustomVerifiable : public TCustomPasse<TTraitsVerification> {
 public:
  // possedeObjets: whether the list frees its items.
  explicit TCustomVerifiable(bool possedeObjets) : TCustomPasse(possedeObjets) {}
  const char* NomClasse() const override { return "TCustomVerifiable"; }

  bool GetVerificationActive() const override { return Actif(); }
  void SetVerificationActive(bool valeur) override { SetActif(valeur); }
  // The base pass; a derived class does its own work and calls it for its items.
  void Verifier(TOptionsPasse options, std::unique_ptr<TErreur>& erreur) override {
    PasseDeBase(options, erreur);
  }
};

}  // namespace zem
