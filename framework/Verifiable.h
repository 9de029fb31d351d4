#pragma once
// Objects that take part in the application's verification pass (see Passe.h).

#include <memory>

#include "framework/ApplicationCorvane.h"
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
  static bool Actif(const IVerifiable& objet) { return objet.GetVerificationActive(); }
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

// The verifiable side of an object that cannot derive TCustomVerifiable (the
// data model's tables): its check is the owner's Verifier(correct, errors),
// correction asked by the option "OV_AvecCorrection"; then the base pass over
// the delegate's own items. The delegate goes with its owner and leaves the
// application's verification pass when it goes, so that no pass visits an
// object that no longer exists.
template <class Proprietaire>
class TDelegueVerifiable : public TCustomVerifiable {
 public:
  static constexpr int OV_AvecCorrection = 1;

  explicit TDelegueVerifiable(Proprietaire& proprietaire)
      : TCustomVerifiable(false), proprietaire_(proprietaire) {}
  ~TDelegueVerifiable() override { TApplicationCorvane::RetirerVerifiable(this); }
  const char* NomClasse() const override { return "TDelegueVerifiable"; }

  void Verifier(TOptionsPasse options, std::unique_ptr<TErreur>& erreur) override {
    if (!GetVerificationActive()) return;
    const TOptionsPasse communes = options * GetOptions();
    if (communes.Vide()) return;
    proprietaire_.Verifier(communes.Contient(OV_AvecCorrection), erreur);
    TCustomVerifiable::Verifier(communes, erreur);
  }

 private:
  Proprietaire& proprietaire_;
};

}  // namespace zem
