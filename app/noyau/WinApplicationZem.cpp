/*
 * Holds the application object: it runs queued tasks in idle turns, reads the command line, opens
 * displays by their codes and passes screen work on to callbacks. A display request goes down from
 * group to tab to display, and falls back to a default display when it fails. The screens plug in
 * through ServicesEcrans; nearly every use of a callback tests it first, so a call made before
 * they are installed does nothing or gives null, false or 0. Initialiser must run before the
 * application object is first asked for, and Finaliser frees the groups while those callbacks are
 * still in place.
 */
#include "app/noyau/WinApplicationZem.h"

#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

const Traduction::TTexte TextesWinApplicationZem[] = {
    {"WinApplicationZemExceptionInconnue",
     "Une erreur inattendue s'est produite. L'opération en cours a été interrompue."},
};

}  // namespace

// Deletes the tasks still queued that were added with Posseder; the others remain their creator's
// to free.
TApplicationZem::~TApplicationZem() {
  for (const TEntreeTache& e : taches_)
    if (e.possedee) delete e.tache;
}

TApplicationZem* TApplicationZem::Instance() {
  auto* a = dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance());
  // A null instance and one of another class both end here, so callers never get a null pointer.
  if (!a) throw EInvalidCast();
  return a;
}

// A null task is ignored. The same task may be queued twice and then runs once for each entry, but
// it must be handed over as owned only once, since each owned entry deletes it.
void TApplicationZem::AjouterTache(TCustomTache* tache, bool Posseder) {
  if (tache) taches_.push_back({tache, Posseder});
}

// Takes out the first entry of that task without deleting it, even an owned one: the caller has it
// back. A task that is executing has already left the queue, so calling this from its own Executer
// finds nothing and does not stop it from being repeated.
bool TApplicationZem::RetirerTache(TCustomTache* tache) {
  const auto it = std::find_if(taches_.begin(), taches_.end(),
                               [&](const TEntreeTache& e) { return e.tache == tache; });
  if (it == taches_.end()) return false;
  taches_.erase(it);
  return true;
}

// Runs at most one task a turn and returns true to ask for another turn soon. A task that wants to
// repeat goes to the back: with A and B queued, A runs and the queue becomes B, A.
bool TApplicationZem::TourInactif(bool BoucleExterieure) {
  if (BoucleExterieure) {
    TApplicationCorvane::PurgerObjets();
    TApplicationCorvane::Verifier();
  }
  // While a long piece of work runs, the tasks wait (they could change the base).
  if (!taches_.empty() && !Patience::TraitementEnCours()) {
    // Copied and taken off before it runs, because Executer may itself add or remove tasks.
    const TEntreeTache e = taches_.front();
    taches_.pop_front();
    bool repeter = false;
    try {
      repeter = e.tache->Executer();
    } catch (...) {
      // A task that throws is not queued again; an owned one is freed before the exception goes
      // on.
      if (e.possedee) delete e.tache;
      throw;
    }
    if (repeter)
      taches_.push_back(e);
    else if (e.possedee)
      delete e.tache;
  }
  // Stays true without a handler; a handler sets it to false to be called again.
  bool termine = true;
  if (OnInactivite) OnInactivite(termine);
  // Tasks held back by a long piece of work do not ask for another turn, which would make the loop
  // spin without running them.
  return !termine || (!taches_.empty() && !Patience::TraitementEnCours());
}

std::string TApplicationZem::TexteException(std::exception_ptr e) {
  try {
    if (e) std::rethrow_exception(e);
  } catch (const std::exception& x) {
    // An exception with an empty message falls through to the general text, as do a null pointer
    // and exceptions not derived from std::exception.
    if (*x.what()) return x.what();
  } catch (...) {
  }
  return Traduction::Traduire("WinApplicationZemExceptionInconnue");
}

void TApplicationZem::GererException(std::exception_ptr e) { Noyau::GererException(e); }

TApplicationZem::TProcException TApplicationZem::DefinirGestionException(TProcException proc) {
  return Noyau::DefinirGestionException(std::move(proc));
}

void TApplicationZem::Terminer() {
  // Set before the call, so that code run by the procedure already finds the program ending.
  termine_ = true;
  if (procTerminer_) procTerminer_();
}

void TApplicationZem::AnalyserLigneCommande(const std::vector<std::string>& arguments) {
  OublierBaseLigneCommande();
  optionV_ = false;
  motsIncompris_.clear();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a.empty()) continue;
    // Paths hold "/" on this system: a switch is "/" and a word ("/V"), a
    // path has another "/" or a "."; a word beginning with "-" is a switch
    // of the other programs of this system ("--help"), never a base.
    const bool option =
        (a.size() > 1 && a[0] == '/' && a.find_first_of("/.", 1) == std::string::npos) ||
        a[0] == '-';
    // Case does not matter: "/v" counts too. Any other switch, "/tmp" included since it has no
    // second "/" nor a ".", goes to the words not understood.
    if (option && MajusculesAnsi(a) == "/V") {
      optionV_ = true;
    } else if (!option && baseLigneCommande_.empty()) {
      // Only the first path is kept as the base; later ones go to the words not understood. The
      // rank kept is the position in the arguments, empty ones counted.
      baseLigneCommande_ = a;
      rangBaseLigneCommande_ = static_cast<int>(i);
    } else {
      motsIncompris_.push_back(a);
    }
  }
}

void TApplicationZem::SignalerModificationExport(int genre) {
  // One bit per genre: genre 3 sets the value 8. The range is tested because a shift by a negative
  // count or by 32 and more is undefined.
  if (genre >= 0 && genre < 32) modificationsExport_ |= 1u << genre;
}

bool TApplicationZem::ModificationExport(int genre) const {
  return genre >= 0 && genre < 32 && (modificationsExport_ >> genre) & 1u;
}

void TApplicationZem::EffacerModificationsExport() { modificationsExport_ = 0; }

// --- Work groups and displays ---------------------------------------------------

TGroupesDeTravailZEM& TApplicationZem::CreerGroupesDeTravail() {
  // The old groups are destroyed before the new ones are built, so two sets never exist together;
  // references returned earlier are no longer valid.
  LibererGroupesDeTravail();
  groupes_ = std::make_unique<TGroupesDeTravailZEM>();
  return *groupes_;
}

void TApplicationZem::LibererGroupesDeTravail() { groupes_.reset(); }

namespace {

// The element of that code, or, with no code, the current one of the
// collection, else its first reachable one.
TObjetAffichage* Choisir(const TCollectionAffichage& elements, std::string_view code) {
  // A code that is given but not found does not fall back on the current element.
  if (!code.empty()) return elements.ParCode(code);
  if (TObjetAffichage* c = elements.Courant()) return c;
  for (int i = 0; i < elements.Nombre(); ++i)
    if (elements.Element(i)->EstAccessible()) return elements.Element(i);
  return nullptr;
}

// Each level is looked up only if the one above was found, and a null or an element of another
// class gives null in the end.
TAffichageZEM* Resoudre(const TGroupesDeTravailZEM& groupes, std::string_view groupe,
                        std::string_view onglet, std::string_view affichage) {
  auto* g = dynamic_cast<TGroupeDeTravail*>(Choisir(groupes, groupe));
  auto* o = g ? dynamic_cast<TOnglet*>(Choisir(g->Onglets(), onglet)) : nullptr;
  return o ? dynamic_cast<TAffichageZEM*>(Choisir(o->Affichages(), affichage)) : nullptr;
}

}  // namespace

// True only when the requested display itself is shown; the result stays false when the default
// one is shown in its place.
bool TApplicationZem::AfficherAffichage(std::string_view groupe, std::string_view onglet,
                                        std::uint16_t option, std::string_view affichage) {
  if (!groupes_) return false;
  TAffichageZEM* a = Resoudre(*groupes_, groupe, onglet, affichage);
  if (a && groupes_->AfficherAffichage(*a, option)) return true;
  std::string g, o, d;
  TGroupesDeTravail::DecouperChemin(CheminAffichageParDefaut(), g, o, d);
  TAffichageZEM* matieres = Resoudre(*groupes_, g, o, d);
  // The default is skipped when it is the very display that just failed, or when it is already
  // current.
  if (matieres && matieres != a && matieres != groupes_->AffichageCourant())
    groupes_->AfficherAffichage(*matieres, 0);
  return false;
}

bool TApplicationZem::AfficherChemin(std::string_view chemin, std::uint16_t option) {
  std::string g, o, a;
  TGroupesDeTravail::DecouperChemin(chemin, g, o, a);
  // The option comes before the display code in this call, unlike the order of the path.
  return AfficherAffichage(g, o, option, a);
}

std::string TApplicationZem::CheminAffichageParDefaut() { return "ZEM.MAT.LISTE"; }

TAffichageZEM* TApplicationZem::AffichageCourant() const {
  return groupes_ ? groupes_->AffichageCourant() : nullptr;
}

IFicheAffichage* TApplicationZem::FicheAffichageCourante() const {
  return groupes_ ? groupes_->FicheAffichageCourante() : nullptr;
}

IFicheAffichage* TApplicationZem::InstanceDeClasse(std::string_view classe) const {
  return groupes_ ? groupes_->InstanceDeClasse(classe) : nullptr;
}

bool TApplicationZem::AffichageCourantEst(std::string_view groupe, std::string_view onglet,
                                          std::string_view affichage) const {
  const TAffichageZEM* a = AffichageCourant();
  if (!a) return false;
  // Without a display code, any display of that tab matches.
  return affichage.empty() ? a->CheminOnglet() == TGroupesDeTravail::CheminAffichage(groupe, onglet)
                           : a->EstChemin(groupe, onglet, affichage);
}

bool TApplicationZem::AffichageCourantEstDeClasse(std::string_view classe) const {
  const IFicheAffichage* f = FicheAffichageCourante();
  // Compares the text of the names, not the pointers, as classe is a string_view.
  return f && classe == f->ClasseFiche();
}

void TApplicationZem::ActualiserAffichageCourant(std::int32_t mode) {
  if (IFicheAffichage* f = FicheAffichageCourante()) f->Actualiser(mode);
}

void TApplicationZem::ActualiserBarrePeriodes() {
  if (ServicesEcrans.ActualiserBarrePeriodes) ServicesEcrans.ActualiserBarrePeriodes();
}

std::string TApplicationZem::CodeOngletDeGenre(std::string_view groupe, std::uint8_t genre) const {
  const TGroupeDeTravail* g = groupes_ ? groupes_->GroupeDeTravailParNom(groupe) : nullptr;
  if (!g) return {};
  for (int i = 0; i < g->Onglets().Nombre(); ++i)
    if (const auto* o = dynamic_cast<const TOngletZEM*>(g->Onglets().Element(i)))
      if (o->Genre == genre) return o->Code();
  return {};
}

// --- Keyed dialogs --------------------------------------------------------------------

bool TApplicationZem::LireDialogueCle(std::string_view cle, TDialogueCle& dialogue) {
  dialogue = {};
  if (cle.empty()) return false;
  const std::string definition = Traduction::Traduire(cle);
  std::vector<std::string> parties;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t barre = definition.find('|', debut);
    // At the last part barre is npos, and the length then runs past the end, so substr takes all
    // that remains.
    parties.push_back(definition.substr(debut, barre - debut));
    if (barre == std::string::npos) break;
    debut = barre + 1;
  }
  // A title, a text and at least one button are required.
  if (parties.size() < 3) return false;
  dialogue.Titre = parties[0];
  dialogue.Texte = parties[1];
  dialogue.Boutons.assign(parties.begin() + 2, parties.end());
  return true;
}

std::int32_t TApplicationZem::ConfirmerParCle(std::string_view cle) {
  TDialogueCle dialogue;
  if (!LireDialogueCle(cle, dialogue) || !ServicesEcrans.AfficherDialogueCle) return 0;
  const std::int32_t r = ServicesEcrans.AfficherDialogueCle(dialogue);
  // Buttons count from 1 and 0 means no answer: with two buttons, 2 is returned as it is and 3
  // becomes 0.
  return r >= 1 && r <= static_cast<std::int32_t>(dialogue.Boutons.size()) ? r : 0;
}

// --- Program-wide values ---------------------------------------------------------------

std::string TApplicationZem::DossierTemporaire() const {
  // The folder is created at each call, so it is there again even if it was removed meanwhile; the
  // path ends with "/".
  const std::string dossier = FIO::DossierProgramme() + "Temp/";
  FIO::CreerRepertoires(dossier);
  return dossier;
}

void TApplicationZem::AfficherAide(const std::string& sujet) {
  if (ServicesEcrans.AfficherAide) ServicesEcrans.AfficherAide(sujet);
}

// --- Skins ------------------------------------------------------------------------------

TXebsSkinData* TApplicationZem::Habillage(int n) const {
  return ServicesEcrans.Habillage ? ServicesEcrans.Habillage(n) : nullptr;
}

void TApplicationZem::DefinirProcHabillage(TXebsSkinData* (*proc)(int n)) {
  // A null proc makes Habillage give null again.
  ServicesEcrans.Habillage = proc;
}

const QPixmap* TApplicationZem::ImageHabillage(const std::string& nom, int n) const {
  return ServicesEcrans.ImageHabillage ? ServicesEcrans.ImageHabillage(nom, n) : nullptr;
}

void TApplicationZem::HabillerControle(QWidget* controle, int n) const {
  if (controle && ServicesEcrans.HabillerControle) ServicesEcrans.HabillerControle(controle, n);
}

bool TApplicationZem::FichierHabillage(std::string& fichier) const {
  // Without the callback, fichier is left as the caller passed it.
  return ServicesEcrans.FichierHabillage && ServicesEcrans.FichierHabillage(fichier);
}

bool TApplicationZem::ChargerHabillages() {
  return ServicesEcrans.ChargerHabillages && ServicesEcrans.ChargerHabillages();
}

bool TApplicationZem::JeuxCouleurs(int n, TJeuxCouleurs& jeu) const {
  return ServicesEcrans.JeuxCouleurs && ServicesEcrans.JeuxCouleurs(n, jeu);
}

namespace WinApplicationZem {

// The program's application class is the one the framework creates from the
// start of this module on, whoever asks for the application object first.
void Initialiser() {
  Traduction::AjouterTextes(TextesWinApplicationZem);
  TApplicationCorvane::EnregistrerClasse<TApplicationZem>();
  // An exception that escapes a turn of the loop is shown by its message.
  Noyau::DefinirAffichageException([](std::exception_ptr e) {
    VclDialogue::AfficherMessage(true, TApplicationZem::TexteException(e), "", gmInformation,
                                 {mdbOk});
  });
}

void Finaliser() {
  // Tested first because asking for the instance could create the application just to close it.
  if (!TApplicationCorvane::Existe()) return;
  if (auto* a = dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance())) {
    // Goes before the callbacks are cleared, so a form destroyed with its group can still call
    // them.
    a->LibererGroupesDeTravail();
    a->ServicesEcrans = {};
    a->ReferenceClient = "00000";
  }
}

}  // namespace WinApplicationZem
}  // namespace zem
