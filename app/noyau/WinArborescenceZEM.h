#pragma once
// The program's work groups, tabs and displays, and the showing of a display.
//
// The tree is made from one catalogue (the work groups with their numbers
// and colour sets, their tabs with the resource genre each makes current,
// their displays with their code, their number in their tab, their kind,
// their list kind, whether they use the period bar and, for a display shown
// only on demand, the program option that shows it: each tree update shows
// or hides it as the program's settings hold that option); titles and
// descriptions are translation keys with their French texts. The form of a
// display and the list window beside it are registered by the part of the
// program that builds them, by the display's path (a list window may be
// registered for every display of a tab); a display whose form is not
// registered yet is shown empty, with its list.
//
// Showing a display (TGroupesDeTravailZEM::AfficherAffichage): the display
// must be reachable and its work group, tab and itself must accept; the
// current display is left (its list window hidden, its kind given back its
// default provider, its form detached, which leaves it); the display is made
// current with its tab and work group (the work group's number becomes the
// current one, its colour set the one shown, the tab's genre the current
// genre, the display's number the one of its tab); its list window is made
// from its class, told its composition, made the current provider of its
// kind, shown in the display panel with the option word and refreshed; its
// form (made once per class and kept) is attached to the panel, which enters
// it; the composition is laid out. Showing the display that is current
// refreshes its list and its form.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescence.h"
#include "framework/XeConstantes.h"

namespace zem {

class TGroupesDeTravailZEM;

// The work groups' numbers.
namespace NumeroGroupe {
inline constexpr std::uint8_t Prevision = 1;
inline constexpr std::uint8_t Preparation = 2;
inline constexpr std::uint8_t Donnee = 3;
inline constexpr std::uint8_t Service = 4;
inline constexpr std::uint8_t GEP = 5;
inline constexpr std::uint8_t Absence = 6;
inline constexpr std::uint8_t Conseil = 7;
inline constexpr std::uint8_t Rencontre = 8;
inline constexpr std::uint8_t Courrier = 9;
}  // namespace NumeroGroupe

// A kind of display ("AffichageListe"...), named as its picture.
struct TTypeAffichage {
  std::string Nom;
};

// A display form's class: its name and how one is made.
struct TClasseFicheAffichage {
  std::string Nom;
  std::function<IFicheAffichage*()> Creer;
};

// A list window's class.
struct TClasseFenetreListe {
  std::string Nom;
  std::function<std::shared_ptr<IAffichageListe>()> Creer;
};

// The bits of a display's mail-merge actions.
inline constexpr std::uint32_t PublipostageCourrier = 1, PublipostageSMS = 2,
                               PublipostageCourrierEleves = 4, PublipostageSMSEleves = 8;

class TAffichageZEM : public TAffichage {
 public:
  TAffichageZEM(TCollectionAffichage& affichages, std::string code)
      : TAffichage(affichages, std::move(code)) {}

  const TTypeAffichage* Type = nullptr;
  // A list window stands beside the display, of that list kind.
  bool AffichageListe = false;
  std::uint8_t GenreListe = 0;
  // Its number in its tab (the menu rules and the prints tell displays apart by it).
  std::uint8_t NumeroAffichage = 0;
  // 2: the display may show the period bar.
  std::uint8_t ModePeriodes = 0;
  // The mail-merge actions it offers (PublipostageCourrier, PublipostageSMS),
  // and those of them that need the base's students managed.
  std::uint32_t Publipostage = 0;
  std::string CleTitre;
  std::string CleDescription;

  // The classes registered for its path (empty when none).
  TClasseFicheAffichage ClasseFiche() const;
  TClasseFenetreListe ClasseFenetreListe() const;
  // Period mode 2, and more than one calendar or one calendar and more than
  // one period.
  bool UtiliseBarrePeriodes(std::int32_t calendriers, std::int32_t periodes) const;

 protected:
  void SurActivation() override;
};

// A display whose form shows tabs: the tab shown last, kept while the
// program runs, so that the display shows it again when it comes back.
class TAffichageZEMTabs : public TAffichageZEM {
 public:
  using TAffichageZEM::TAffichageZEM;

  int OngletActif = 0;

  // The record of the display being shown; null when none is shown or the
  // one shown has no tabs.
  static TAffichageZEMTabs* Courant();
};

class TOngletZEM : public TOnglet {
 public:
  TOngletZEM(TCollectionAffichage& onglets, std::string code) : TOnglet(onglets, std::move(code)) {}
  // The resource genre made current when it is activated (255: none).
  std::uint8_t Genre = 255;
  // Its number in its work group, from 0.
  std::uint8_t NumeroOnglet = 0;
  std::string CleTitre;

 protected:
  void SurActivation() override;
};

class TGroupeDeTravailZEM : public TGroupeDeTravail {
 public:
  TGroupeDeTravailZEM(TCollectionAffichage& groupes, std::string code, std::uint8_t numero);

  const std::uint8_t Numero;
  // The name of its colour set at start.
  std::string JeuxCouleursParDefaut;
  std::string CleTitre;

  TGroupesDeTravailZEM* Groupes() const;
  // Its own colour set (also in grey mode).
  void JeuxCouleursPropres(TJeuxCouleurs& jeu) const;
  // Gives it a set: Appliquer does nothing in grey mode, Imposer always does.
  void AppliquerJeuxCouleurs(const TJeuxCouleurs& jeu);
  void ImposerJeuxCouleurs(const TJeuxCouleurs& jeu);
  // The set it shows: its own, or "Souris" in grey mode.
  TJeuxCouleurs JeuxCouleursAffiches() const;

 protected:
  void SurActivation() override;

 private:
  void DefinirJeu(const TJeuxCouleurs& jeu);
  TJeuxCouleurs jeu_;
};

// The work groups of each domain.
class TGroupeDeTravailPrevision : public TGroupeDeTravailZEM {
 public:
  TGroupeDeTravailPrevision(TCollectionAffichage& g, std::string code)
      : TGroupeDeTravailZEM(g, std::move(code), NumeroGroupe::Prevision) {}
};
class TGroupeDeTravailPreparation : public TGroupeDeTravailZEM {
 public:
  TGroupeDeTravailPreparation(TCollectionAffichage& g, std::string code)
      : TGroupeDeTravailZEM(g, std::move(code), NumeroGroupe::Preparation) {}
};
class TGroupeDeTravailDonnee : public TGroupeDeTravailZEM {
 public:
  TGroupeDeTravailDonnee(TCollectionAffichage& g, std::string code)
      : TGroupeDeTravailZEM(g, std::move(code), NumeroGroupe::Donnee) {}
};
class TGroupeDeTravailService : public TGroupeDeTravailZEM {
 public:
  TGroupeDeTravailService(TCollectionAffichage& g, std::string code)
      : TGroupeDeTravailZEM(g, std::move(code), NumeroGroupe::Service) {}
};
class TGroupeDeTravailGEP : public TGroupeDeTravailZEM {
 public:
  TGroupeDeTravailGEP(TCollectionAffichage& g, std::string code)
      : TGroupeDeTravailZEM(g, std::move(code), NumeroGroupe::GEP) {}
  // The establishment whose imported data the tabs show.
  std::uint32_t EtablissementGEP = 1;
};
class TGroupeDeTravailAbsence : public TGroupeDeTravailZEM {
 public:
  TGroupeDeTravailAbsence(TCollectionAffichage& g, std::string code)
      : TGroupeDeTravailZEM(g, std::move(code), NumeroGroupe::Absence) {}
};
class TGroupeDeTravailConseil : public TGroupeDeTravailZEM {
 public:
  TGroupeDeTravailConseil(TCollectionAffichage& g, std::string code)
      : TGroupeDeTravailZEM(g, std::move(code), NumeroGroupe::Conseil) {}
};
class TGroupeDeTravailRencontre : public TGroupeDeTravailZEM {
 public:
  TGroupeDeTravailRencontre(TCollectionAffichage& g, std::string code);
};
class TGroupeDeTravailCourrier : public TGroupeDeTravailZEM {
 public:
  TGroupeDeTravailCourrier(TCollectionAffichage& g, std::string code)
      : TGroupeDeTravailZEM(g, std::move(code), NumeroGroupe::Courrier) {}
};

class TGroupesDeTravailZEM : public TGroupesDeTravail {
 public:
  // The work groups, tabs and displays of the catalogue.
  TGroupesDeTravailZEM();
  ~TGroupesDeTravailZEM() override;

  static const TTypeAffichage* TypeAffichageParNom(std::string_view nom);

  // Grey mode: every work group shows "Souris".
  bool NiveauxDeGris() const { return niveauxDeGris_; }
  void SetNiveauxDeGris(bool gris);

  TGroupeDeTravailZEM* GroupeCourant() const;
  bool EstGroupeCourant(std::string_view code) const;
  TCompositionAffichage* Composition() const { return composition_.get(); }
  TAffichageZEM* AffichageCourant() const;
  IFicheAffichage* FicheAffichageCourante() const;
  // The form of that class when one was made; null otherwise.
  IFicheAffichage* InstanceDeClasse(std::string_view classe) const;

  // Shows the display (see above); false when it cannot be.
  bool AfficherAffichage(TAffichageZEM& affichage, std::uint16_t option);
  // Leaves the current display (none current afterwards).
  void QuitterAffichage();
  // The tree brought up to date for the context the main window gives; the
  // current display left when it is no longer reachable.
  bool MettreAJourArborescence(bool& change);
  // Lays the current composition out again in the display area (nothing
  // when there is none).
  void DisposerCompositionCourante();
  // A form being destroyed: forgotten (and no longer the current one's).
  void OublierFiche(IFicheAffichage* fiche);

  // What the main window gives: the panel displays are shown in, the area to
  // lay them out in, the context of a tree update; told when the colour set
  // shown changes, and given each list window once shown, before its first
  // refresh (the options of its list in consultation).
  QWidget* Panneau = nullptr;
  std::function<TRectAffichage()> ZoneAffichage;
  std::function<TContexteArborescence()> Contexte;
  std::function<void(const TJeuxCouleurs& jeu)> SurJeuxCouleurs;
  std::function<void(IAffichageListe& liste)> AjusterListe;

  // The colour set shown changed for that group (the current one is told).
  void JeuxCouleursChanges(const TGroupeDeTravailZEM& groupe);

 private:
  void Construire();
  IFicheAffichage* Fiche(const TClasseFicheAffichage& classe);

  std::unique_ptr<TCompositionAffichage> composition_;
  std::map<std::string, std::unique_ptr<IFicheAffichage>, std::less<>> fiches_;
  bool niveauxDeGris_ = false;
};

namespace WinArborescenceZEM {

// Registers the form of a display and the list window beside it by path (an
// empty display code: every display of the tab); a class without name
// leaves what was registered.
void EnregistrerFiche(std::string_view groupe, std::string_view onglet, std::string_view affichage,
                      TClasseFicheAffichage classe);
void EnregistrerFenetreListe(std::string_view groupe, std::string_view onglet,
                             std::string_view affichage, TClasseFenetreListe classe);
// What the catalogue asks of the parts above it: the merge actions of a
// display, made by the SMS screens (none, or none for the letters so far:
// no action); whether the meetings can
// be managed in the base, the meetings' work group staying closed when it
// answers false (none: they can); the skin's colour set of a name, which the
// skin installs at start-up (none: the framework's); the title and activation
// events of the work group of the imported data, given by the GEP exchange
// once the tree is built (none: the work group as declared).
struct TServices {
  std::function<std::unique_ptr<IActionPublipostage>(TAffichageZEM& affichage, bool sms)>
      CreerActionPublipostage;
  std::function<bool()> GestionRencontresPossible;
  std::function<TJeuxCouleurs(const std::string& nom)> JeuxCouleursParNom;
  std::function<void(TGroupeDeTravailGEP& groupe)> CompleterGroupeGEP;
};
inline TServices Services;

// The colour set of that name: the skin's, else the framework's (the first
// set when none has that name).
TJeuxCouleurs JeuCouleurs(const std::string& nom);

// The unit's texts (the catalogue's titles); the registrations forgotten at its end.
void Initialiser();
void Finaliser();

}  // namespace WinArborescenceZEM

}  // namespace zem
