#pragma once
// The settings window: every setting of a base is edited in one modal
// window, its groups of tabs at the top (the establishment, the general
// parameter lists...), the tabs of the current group below, and the page of
// the current tab in a rounded panel. Each page writes its settings as they
// are changed; Fermer (or the close box, or Escape) keeps them and brings
// the rest of the program up to date, Annuler gives the base back as it was
// when the window opened (the base's snapshot, which holds its tables and
// its parameters).
//
// The groups and tabs are registered: each page unit registers its tab (its
// group, code, title key, rank in the group and a maker of its page) at its
// module's start, so that a page is added without touching the window.

#include <QFrame>
#include <QRect>
#include <QPointer>
#include <QTabBar>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/XeConstantes.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "ui/skin/XeSkinFormArrondie.h"
#include "ui/skin/XeSkinFrame.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace zem {

class TXebsSkinButton;
class TXeSkinPanelTitre;

// A tab of a settings group.
struct TOngletParametre {
  std::string Groupe;  // code of its group ("ETAB", "GEN"...)
  std::string Code;    // its code within the group ("IDENT", "HORAIRES"...)
  std::string CleTitre;
  // Its place among the tabs of its group (lower first).
  int Rang = 0;
  // Makes its page with the window as owner (none: a tab without page).
  std::function<TXeSkinFrame*(QWidget* owner)> CreerPage;
  // The kind of list the parameter-list page shows (-1: none).
  std::int32_t GenreListe = -1;
  // Whether the tab is shown (none: always).
  std::function<bool()> Visible;
};

// A settings group and its tabs in their order.
struct TGroupeParametres {
  std::string Code;
  std::string CleTitre;
  int Rang = 0;
  std::vector<TOngletParametre> Onglets;
  // The code of its current tab (its first tab until another is chosen).
  std::string OngletCourant;
};

// The groups of the settings in their order, and the current one.
class TGroupesParametres {
 public:
  // A group added, or its title and rank changed when it exists.
  void AjouterGroupe(std::string_view code, std::string_view cleTitre, int rang);
  // A tab added at its rank in its group (which must exist), or replaced
  // when its code is there already.
  void AjouterOnglet(TOngletParametre onglet);
  void RetirerOnglet(std::string_view groupe, std::string_view code);
  void Vider();

  const std::vector<TGroupeParametres>& Groupes() const { return groupes_; }
  // Codes compare without regard to case; null when missing.
  TGroupeParametres* Groupe(std::string_view code);
  const TOngletParametre* Onglet(std::string_view groupe, std::string_view code) const;
  // The visible tabs of a group, in order.
  std::vector<const TOngletParametre*> OngletsVisibles(std::string_view groupe) const;
  // The groups that have a visible tab, in order.
  std::vector<const TGroupeParametres*> GroupesVisibles() const;

  const std::string& GroupeCourant() const { return courant_; }
  // The group (and, when given, its tab) made current: false, and nothing
  // changed, when either is missing.
  bool Activer(std::string_view groupe, std::string_view onglet);
  // The current tab of the current group (null when none).
  const TOngletParametre* OngletCourant() const;

 private:
  std::vector<TGroupeParametres> groupes_;
  std::string courant_;
};

class TFicheParametresPrincipale : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // The window on the program's groups; the base's snapshot is taken.
  explicit TFicheParametresPrincipale(QWidget* owner = nullptr);
  ~TFicheParametresPrincipale() override;

  QTabBar* ControleCategoriePreference;
  QTabBar* ControleOnglets;
  QFrame* PanelContainer;
  QFrame* SkinPanelArrondi;
  QWidget* PanelBouton;
  TXebsSkinButton* BtnAnnuler;
  TXebsSkinButton* BtnFermer;

  // Shows the current group and tab of the groups.
  void Initialiser(TGroupesParametres& groupes);
  // In establishment mode only the establishment group is offered.
  void SetModeEtablissement(bool valeur);
  bool ModeEtablissement() const { return modeEtablissement_; }
  // A group and tab chosen as a click would (false when missing, or when
  // what the page shown waits to write is refused).
  bool ActiverOnglet(std::string_view groupe, std::string_view onglet);
  // The current tab's page made again (after a change that rebuilds it).
  void ReactiverOnglet();

  TXeSkinFrame* Page() const { return page_; }
  const TOngletParametre* OngletCourant() const { return onglet_; }

  // The colour set chosen for the program's windows (at the opening, that of
  // the window's own skin), and what the colours page changed: bit 0 the
  // colours of the main window's work groups or the grey mode, bit 1 the
  // windows' set. Fermer brings both to the rest of the program.
  TJeuxCouleurs JeuxCouleursFenetres;
  std::uint8_t Changements = 0;

  // The two ways out: the changes kept and the program brought up to date,
  // or the base given back as it was at the opening. Neither, nor the
  // close box, while a value is being typed in a list of the page. The
  // close box and Escape keep the changes, as Fermer does (the window's
  // modal result 2, Cancel, for the close box).
  void BtnFermerClick();
  void BtnAnnulerClick();
  void Quitter(bool restaurer);
  void Quitter(bool restaurer, int resultat);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void reject() override;

 private:
  void RemplirGroupes();
  void RemplirOnglets();
  void AfficherPage(const TOngletParametre* onglet);
  void PanelContainerResize();
  void GroupeChoisi(int indice);
  void OngletChoisi(int indice);
  // Another tab refused while a value is being typed in the page: the
  // entry is given up and the tab rows show the page's tab again.
  bool GarderPageEnSaisie();
  // Another tab refused while what the page waits to write is refused.
  bool GarderPageNonValidee();
  void RevenirALOnglet();
  void FormClose();

  TGroupesParametres* groupes_ = nullptr;
  bool modeEtablissement_ = false;
  bool remplissage_ = false;
  bool instantane_ = false;
  // The user's settings of the base (its ".CFG" file) and the duration
  // entry as they were at the opening: Annuler gives them back with the base.
  TParametresUtilisateur parametresUtilisateur_;
  bool saisieEnMinutes_ = true;
  // What the registered settings outside the base give back on Annuler.
  std::vector<std::function<void()>> restaurations_;
  QPointer<TXeSkinFrame> page_;
  const TOngletParametre* onglet_ = nullptr;
};

namespace FicParametre {

// The window while it exists (null otherwise).
inline TFicheParametresPrincipale* FicheParametresPrincipale = nullptr;
// Set while a page puts values into its controls: its handlers then do nothing.
inline bool InitialisationEnCours = false;

// The program's settings groups (the establishment and general groups are
// made at the module's start; pages register their tabs into them).
TGroupesParametres& Groupes();
// Registers a tab in the program's groups.
void EnregistrerOnglet(TOngletParametre onglet);
// Registers settings kept outside the base that a page changes at once:
// when the window opens, the routine notes them and answers what gives them
// back, which Annuler runs.
void EnregistrerRestauration(std::function<std::function<void()>()> noter);

// Opens the window modally on a group and tab (a group or tab that does not
// exist leaves the current ones); in establishment mode only the
// establishment group is offered. The modal result (0 when nothing shown).
int AfficherParametres(bool modeEtablissement, std::string_view groupe, std::string_view onglet);
// The code of the group that holds a tab (empty when none).
std::string CodeGroupeDeLOnglet(std::string_view onglet);

// What the pages share: a refusal told to the user (the key's text with
// its arguments), and a change marked on the base.
void Refuser(const std::string& texte);
void SignalerModification();
// A page made read-only, as a base opened for consultation asks: its entry
// controls disabled, its lists shown but not edited (nor double-clicked),
// except the controls a page marks as still open in consultation.
void FigerPage(QWidget* page);
// Marks a control that a base opened for consultation still lets change
// (a setting of the user's own display, not of the base).
void LaisserEnConsultation(QWidget* controle);
bool LaisseEnConsultation(const QWidget* controle);
// The in-place entry open in a list of a page (null when none), and that
// entry ended, its value kept or given up (false when none was open).
QWidget* SaisieEnPlace(QWidget* page);
bool TerminerSaisieEnPlace(QWidget* page, bool abandonner);
// What a page writes only on a button of its own (the year's dates, which
// move every weekly datum of the base) is written too when the page is
// left by another tab, by Fermer or by the close box, so that nothing typed
// is lost without a word: the page registers the routine that writes it,
// which answers false when it refused (its message shown), and the window
// then stays on the page. Annuler gives up what is waiting.
void EnregistrerValidation(QWidget* page, std::function<bool()> valider);
bool ValiderPage(QWidget* page);

// The controls the preference pages are built of, named as their handlers
// know them: the page's title, a titled group of controls, and a radio
// button carrying its tag (ControlesFiches::Tag).
TXeSkinPanelTitre* TitrePage(QWidget* page, const std::string& texte);
QGroupBox* Groupe(QWidget* parent, const char* nom, const std::string& titre, const QRect& place);
// A group's title between two blanks, as some groups show theirs.
std::string EntreBlancs(const std::string& titre);
QRadioButton* Radio(QWidget* parent, const char* nom, const std::string& texte, int tag,
                    const QRect& place);

// The time at the boundary before a place of the day: its start time, or
// for the place after the last, the end of the day.
std::string HeureDeLaPlace(int place);

// A path shortened until the test says it fits: the folders between its
// first and its last replaced by "...", fewer and fewer of the last kept;
// then the name itself cut in its middle ("left...right"), 4 characters
// taken out first and 2 more at each try, while 5 at least remain.
std::string AbregerChemin(const std::string& chemin,
                          const std::function<bool(const std::string&)>& tient);

// Services the window calls after a close that kept the changes (the
// grids, the lists, the period bar and the displays of the main window,
// which sit above this layer, built again from the settings kept); when the
// colours page changed them, the windows' colour set given to the program's
// windows and the work groups' colours painted again. And those the
// pages of the day's shape call: the timetable statistics counted again
// after a change of the worked half days or of the midday break, and the
// violations of the soft constraints rebuilt, when their manager runs and
// needs it, once a page that changed them closes; none installed, neither
// is done.
struct TServicesFicheParametres {
  // The grids of the courses of the current selection shown again, before
  // the displays.
  std::function<void()> ActualiserGrillesSelection;
  std::function<void()> ActualiserAffichages;
  std::function<void()> CalculerStatistiques;
  std::function<void()> ReconstruireViolations;
  // The classes each lunch service takes, counted again from the placed
  // courses, which the engine's reading of the base gives.
  std::function<void()> RecompterServicesDemiPension;
  std::function<void(const TJeuxCouleurs& jeu)> AppliquerJeuxCouleursFenetres;
  std::function<void()> ActualiserCouleursGroupes;
};
inline TServicesFicheParametres Services;

void Initialiser();
void Finaliser();

}  // namespace FicParametre
}  // namespace zem
