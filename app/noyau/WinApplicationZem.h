#pragma once
// The program's application object: the framework's application with its
// purge pool, the idle tasks run when no message waits, the idle event, the
// exception handler that every turn of the event loop reports to, the
// arguments of the command line, and the changes noted for the automatic
// export. It knows no windowing library: the program's event loop
// (app/ApplicationQt.h) drives it and installs what it needs of the screen.
//
// One turn of the loop, once no message waits (TourInactif): the purge pool
// is drained and the verification pass runs when the turn is the outermost
// one (never inside a modal window, whose callers may still hold what they
// put in); then, unless a long piece of work runs under a wait window
// (Patience::TraitementEnCours), the first queued idle task runs, queued
// again when it asks to be repeated, otherwise freed when the queue owns it;
// then the idle event fires.
//
// The application holds the work groups of the main window (made by the main
// window) and shows their displays by their codes; it reaches the skins, the
// keyed dialogs and the period bar through what the screens layer installs
// (ServicesEcrans), the skins standing in as "none" until it does.

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/noyau/WinArborescenceZEM.h"
#include "framework/ApplicationCorvane.h"
#include "framework/XeConstantes.h"
#include "framework/noyau/Noyau.h"

class QPixmap;
class QWidget;

namespace zem {

class TXebsSkinData;

// A piece of work run at an idle turn of the event loop.
class TCustomTache : public TObject {
 public:
  const char* NomClasse() const override { return "TCustomTache"; }
  // Runs the task; true when it must run again at a later idle turn.
  virtual bool Executer() = 0;
};

// A task made of a function.
class TTacheFonction : public TCustomTache {
 public:
  explicit TTacheFonction(std::function<bool()> f) : f_(std::move(f)) {}
  const char* NomClasse() const override { return "TTacheFonction"; }
  bool Executer() override { return f_(); }

 private:
  std::function<bool()> f_;
};

class TApplicationZem : public TApplicationCorvane {
 public:
  TApplicationZem() = default;
  ~TApplicationZem() override;
  const char* NomClasse() const override { return "TApplicationZem"; }

  // The application object (a TApplicationZem: the class is registered on
  // the first call when nobody asked for the framework's instance before).
  static TApplicationZem* Instance();

  // Queues an idle task; with Posseder the queue frees it once it is done.
  void AjouterTache(TCustomTache* tache, bool Posseder = true);
  // Takes a task out of the queue without freeing it; whether it was there.
  bool RetirerTache(TCustomTache* tache);
  int NombreTaches() const { return static_cast<int>(taches_.size()); }

  // The idle event (Termine: set it to false to be called again without
  // waiting for a message).
  std::function<void(bool& Termine)> OnInactivite;

  // One idle turn (see above); true when more idle work waits and the loop
  // should come back without waiting for a message.
  bool TourInactif(bool BoucleExterieure);

  // Reports an exception that escaped a turn of the loop; the loop goes on.
  void GererException(std::exception_ptr e);
  // The procedure that shows an escaped exception (default: its message in
  // the message box); an in-place entry swaps in its own. Returns the
  // previous one.
  using TProcException = Noyau::TProcException;
  TProcException DefinirGestionException(TProcException proc);
  // The text of an exception for the user.
  static std::string TexteException(std::exception_ptr e);

  // Asks the event loop to end (through the procedure the loop installs).
  void Terminer();
  bool Termine() const { return termine_; }
  void DefinirProcTerminer(std::function<void()> proc) { procTerminer_ = std::move(proc); }

  // The command line (Windows-1252, without the program's name): the first
  // argument that is not a switch is a base file to open once the main window
  // stands; "/V" is recognised. A switch is "/" followed by a word ("/V"), or
  // any word beginning with "-"; an argument with another "/" or a "." is a
  // path. Empty arguments are skipped. Every other word (a switch other than
  // "/V", a second file name) is not understood: MotsIncompris lists them in
  // their order, and the caller says so rather than guess.
  void AnalyserLigneCommande(const std::vector<std::string>& arguments);
  const std::string& BaseLigneCommande() const { return baseLigneCommande_; }
  // The rank (from 0) of the argument that names the base; -1 when none.
  int RangBaseLigneCommande() const { return rangBaseLigneCommande_; }
  void OublierBaseLigneCommande() {
    baseLigneCommande_.clear();
    rangBaseLigneCommande_ = -1;
  }
  bool OptionV() const { return optionV_; }
  const std::vector<std::string>& MotsIncompris() const { return motsIncompris_; }

  // Changes noted for the automatic export to the marks product: kind 0 the
  // timetable data, kind 1 the teachers' absences.
  void SignalerModificationExport(int genre);
  bool ModificationExport(int genre) const;
  void EffacerModificationsExport();

  // --- Work groups and displays ---------------------------------------------

  // The main window's work groups (null before the main window makes them).
  TGroupesDeTravailZEM* GroupesDeTravail() const { return groupes_.get(); }
  // Makes them (the previous ones freed first); frees them.
  TGroupesDeTravailZEM& CreerGroupesDeTravail();
  void LibererGroupesDeTravail();

  // Shows the display of those codes (an empty tab or display: the current
  // one of its work group or tab, else its first reachable one); when it
  // cannot, shows the subject list and answers false.
  bool AfficherAffichage(std::string_view groupe, std::string_view onglet, std::uint16_t option,
                         std::string_view affichage);
  // The same from a path "GROUPE.ONGLET.AFFICHAGE".
  bool AfficherChemin(std::string_view chemin, std::uint16_t option);
  // The display shown first: the subject list.
  static std::string CheminAffichageParDefaut();
  TAffichageZEM* AffichageCourant() const;
  IFicheAffichage* FicheAffichageCourante() const;
  IFicheAffichage* InstanceDeClasse(std::string_view classe) const;
  // The current display is that one (an empty display code: any display of that tab).
  bool AffichageCourantEst(std::string_view groupe, std::string_view onglet,
                           std::string_view affichage = {}) const;
  bool AffichageActif(std::string_view groupe, std::string_view onglet,
                      std::string_view affichage = {}) const {
    return AffichageCourantEst(groupe, onglet, affichage);
  }
  bool AffichageCourantEstDeClasse(std::string_view classe) const;
  // Refreshes the current display's form (nothing without one).
  void ActualiserAffichageCourant(std::int32_t mode);
  // Shows, places and fills the period bar when the current display uses it.
  void ActualiserBarrePeriodes();
  // The code of the first tab of the work group that makes that resource
  // genre current; empty when none.
  std::string CodeOngletDeGenre(std::string_view groupe, std::uint8_t genre) const;
  std::string OngletDuGenre(std::string_view groupe, std::uint8_t genre) const {
    return CodeOngletDeGenre(groupe, genre);
  }

  // --- Keyed dialogs ---------------------------------------------------------

  // A dialog defined in the dictionary under a key, as "title|text|button
  // 1|button 2...".
  struct TDialogueCle {
    std::string Titre;
    std::string Texte;
    std::vector<std::string> Boutons;
  };
  // The definition under the key; false when the key is empty, missing or
  // holds no title, text and button.
  static bool LireDialogueCle(std::string_view cle, TDialogueCle& dialogue);
  // Shows the dialog of the key: the number of the button pressed (1 for the
  // first); 0 for an empty or unknown key, or when the dialog was closed.
  std::int32_t ConfirmerParCle(std::string_view cle);
  std::int32_t AfficherDialogueCle(std::string_view cle) { return ConfirmerParCle(cle); }

  // --- Program-wide values -----------------------------------------------------

  // The program's folder for temporary files, created when missing.
  std::string DossierTemporaire() const;
  // The installation's customer reference ("00000" when none is known).
  std::string ReferenceClient = "00000";
  // Opens a help topic.
  void AfficherAide(const std::string& sujet);

  // --- Skins -------------------------------------------------------------------

  // Skin data n (0 plain, 1 the work groups' colour set); null when absent.
  TXebsSkinData* Habillage(int n) const;
  void DefinirProcHabillage(TXebsSkinData* (*proc)(int n));
  // The named picture of skin data n; null when that skin or picture is absent.
  const QPixmap* ImageHabillage(const std::string& nom, int n) const;
  // Gives a control skin data n.
  void HabillerControle(QWidget* controle, int n) const;
  // Creates a form into the reference and gives it skin data n.
  template <class F>
  void CreerFicheHabillee(F*& reference, int n) {
    reference = new F();
    HabillerControle(reference, n);
  }
  // The path of the skin file; false (the user told) when it is missing.
  bool FichierHabillage(std::string& fichier) const;
  // Loads the skins from the skin file; false when it is missing or unreadable
  // (the skins keep the program's own colours).
  bool ChargerHabillages();
  // The colour set of skin data n; false when that skin is absent.
  bool JeuxCouleurs(int n, TJeuxCouleurs& jeu) const;

  // What the screens layer installs.
  struct TServicesEcrans {
    std::function<TXebsSkinData*(int n)> Habillage;
    std::function<const QPixmap*(const std::string& nom, int n)> ImageHabillage;
    std::function<void(QWidget* controle, int n)> HabillerControle;
    std::function<bool(std::string& fichier)> FichierHabillage;
    std::function<bool()> ChargerHabillages;
    std::function<bool(int n, TJeuxCouleurs& jeu)> JeuxCouleurs;
    // Shows a keyed dialog: the button pressed from 1, 0 when closed.
    std::function<std::int32_t(const TDialogueCle& dialogue)> AfficherDialogueCle;
    std::function<void()> ActualiserBarrePeriodes;
    std::function<void(const std::string& sujet)> AfficherAide;
  };
  TServicesEcrans ServicesEcrans;

 private:
  struct TEntreeTache {
    TCustomTache* tache;
    bool possedee;
  };
  std::deque<TEntreeTache> taches_;
  std::function<void()> procTerminer_;
  bool termine_ = false;
  std::string baseLigneCommande_;
  int rangBaseLigneCommande_ = -1;
  bool optionV_ = false;
  std::vector<std::string> motsIncompris_;
  std::uint32_t modificationsExport_ = 0;
  std::unique_ptr<TGroupesDeTravailZEM> groupes_;
};

namespace WinApplicationZem {
// The unit's texts, and TApplicationZem registered as the class of the
// application object; at the end, the work groups and what the screens
// installed given up.
void Initialiser();
void Finaliser();
}  // namespace WinApplicationZem

}  // namespace zem
