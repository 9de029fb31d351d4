#pragma once
// The objects that take part in the application's housekeeping passes
// (collection and verification), written once for the two twins
// TCustomCollectable and TCustomVerifiable, which differ only in names.
//
// Such an object is a list of sub-objects of the same kind (owned or not, as
// its constructor says), so that a pass propagates through a hierarchy. It
// carries a switch (the object takes part in passes), a set of accepted
// options (four flags in one byte), and two events: a change of the switch,
// and the errors gathered by a pass. The base pass does no work of its own: it
// intersects the options, hands the intersection to each item, and gathers
// their error trees under one root; derived classes override the pass to do
// their work, then call the base pass for their items.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/Ensemble.h"
#include "framework/Erreur.h"
#include "framework/ObjetInterfacable.h"
#include "framework/Tracable.h"

namespace zem {

// Four option flags in one byte; bit n stands for option n.
using TOptionsPasse = Ensemble<0, 3>;
static_assert(sizeof(TOptionsPasse) == 1);

// The text of an option set: runs of option names, "[A,C..D]", "[]".
// Traits give the four names (Traits::NomsOptions).
template <class Traits>
struct TChaineOptions {
  TChaineOptions() = delete;

  // The option's name; "Inconnu" for a value outside 0..3.
  static std::string OptionEnChaine(int option) {
    return option >= 0 && option <= 3 ? Traits::NomsOptions[option] : "Inconnu";
  }
  static std::string OptionsEnChaine(const TOptionsPasse& options) {
    std::string texte;
    int n = 0;
    while (n <= 3) {
      if (!options.Contient(n)) {
        ++n;
        continue;
      }
      int fin = n;
      while (fin + 1 <= 3 && options.Contient(fin + 1)) ++fin;
      if (!texte.empty()) texte += ',';
      texte += Traits::NomsOptions[n];
      if (fin > n) {
        texte += "..";
        texte += Traits::NomsOptions[fin];
      }
      n = fin + 1;
    }
    return "[" + texte + "]";
  }
};

// Traits give: using Interface (ICollectable or IVerifiable); NomsOptions[4];
// NomRacine (the message of a gathered root); NomInterrupteur (the trace line
// of the switch); static void Passer(Interface&, options, erreur) calling the
// interface's pass.
template <class Traits>
class TCustomPasse : public TDelegueTracable<TListeObjetsInterfacable>, public Traits::Interface {
 public:
  using Interface = typename Traits::Interface;
  using TSurChangementActivation = std::function<void(Interface& emetteur)>;
  using TSurErreurs = std::function<void(Interface& emetteur, TErreur& erreur)>;

  // The default options: the first, third and fourth (13).
  static constexpr TOptionsPasse OptionsParDefaut{0, 2, 3};

  explicit TCustomPasse(bool possedeObjets) : TDelegueTracable(possedeObjets) {}

  TSurChangementActivation SurChangementActivation;
  TSurErreurs SurErreurs;

  TOptionsPasse GetOptions() const override { return options_; }
  void SetOptions(TOptionsPasse options) override { options_ = options; }

  // Adds (removes) the options to this object's set, then to every item's, at every depth.
  void AjouterOptions(TOptionsPasse options) override {
    options_ += options;
    for (int i = 0; i < Count(); ++i)
      if (auto* item = dynamic_cast<Interface*>(Items(i))) item->AjouterOptions(options);
  }
  void RetirerOptions(TOptionsPasse options) override {
    options_ -= options;
    for (int i = 0; i < Count(); ++i)
      if (auto* item = dynamic_cast<Interface*>(Items(i))) item->RetirerOptions(options);
  }

  // Two lines written: the option set, then the switch; the text returned
  // holds the switch's line first.
  std::string TracerProprietes(TCustomTraceur* traceur) override {
    if (!GetTraceActive()) return {};
    if (!traceur) traceur = TraceurParDefaut();
    const std::string options =
        traceur->EcrireValeur("Options", TChaineOptions<Traits>::OptionsEnChaine(options_));
    const std::string interrupteur =
        traceur->EcrireValeur(Traits::NomInterrupteur, actif_ ? "True" : "False");
    return interrupteur + options;
  }
  // The blocks of the items, in list order.
  std::string TracerContenu(std::uint8_t detail, TCustomTraceur* traceur) override {
    if (!GetTraceActive()) return {};
    std::string texte;
    for (int i = 0; i < Count(); ++i)
      texte += TCustomTracable::TracerObjet(Items(i), detail, traceur);
    return texte;
  }
  std::string Resume() override { return ResumeParBloc(); }

 protected:
  bool Actif() const { return actif_; }
  // A change of the switch is told to SurChangementActivation; setting the
  // same value tells nothing.
  void SetActif(bool valeur) {
    if (valeur == actif_) return;
    actif_ = valeur;
    if (SurChangementActivation) SurChangementActivation(*this);
  }

  // The base pass: nothing when switched off or when no option is shared;
  // otherwise each item's pass with the shared options, their error trees
  // gathered under erreur, whose root is then named after the pass and told
  // to SurErreurs.
  void PasseDeBase(TOptionsPasse options, std::unique_ptr<TErreur>& erreur) {
    if (!actif_) return;
    const TOptionsPasse communes = options * options_;
    if (communes.Vide()) return;
    for (int i = 0; i < Count(); ++i) {
      auto* item = dynamic_cast<Interface*>(Items(i));
      if (!item) continue;
      std::unique_ptr<TErreur> retour;
      Traits::Passer(*item, communes, retour);
      if (retour) TErreur::AttacherA(std::move(retour), erreur);
    }
    if (erreur) {
      erreur->Message = Traits::NomRacine;
      if (SurErreurs) SurErreurs(*this, *erreur);
    }
  }

 private:
  bool actif_ = true;
  TOptionsPasse options_ = OptionsParDefaut;
};

}  // namespace zem
