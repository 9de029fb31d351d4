/*
 * Runs the coherence steps over resources or courses and turns what fails into explanations the
 * rest of the program can keep. A run rereads the parameters, lists its elements, then tests them
 * in order; failures pile up in one list whose last entry is the explanation. The facade starts
 * the runs and, when collecting, is called back by the engine for every failing element to file a
 * copy. When not collecting, the run stops at the first failure and leaves it in the list, so it
 * must be fetched before the next run or base change clears it.
 */
#include "solver/coherence/WinVerificateur.h"

#include <algorithm>
#include <limits>

#include "solver/coherence/WinVerificateurCours.h"
#include "solver/coherence/WinVerificateurMatieres.h"
#include "solver/coherence/WinVerificateurRessources.h"
#include "solver/coherence/WinVerificateurZones.h"

namespace zem {

using namespace Regles;

// Makes a deep copy, so the snapshot stays valid after the engine clears its failures. The full
// rule set, the position and the domain and frequency ranks are not carried over; only the main
// rules are.
std::unique_ptr<TVerificateurEchecAcces> TVerificateurEchecAcces::Copier(const TVEchec& e) {
  auto a = std::make_unique<TVerificateurEchecAcces>();
  a->ReglesPrincipales = e.ReglesPrincipales;
  a->Categories = e.Categories;
  a->GenreRessource = e.GenreRessource;
  a->Ressource = e.Ressource;
  a->NombreDOccurences = e.NombreDOccurences;
  a->Semaines = e.Semaines;
  a->TypeSemaine = e.TypeSemaine;
  a->DureeAPlacer = e.DureeAPlacer;
  a->DureeNonPlacee = e.DureeNonPlacee;
  a->PoidsNonPlace = e.PoidsNonPlace;
  a->DureeEncorePlacable = e.DureeEncorePlacable;
  for (int k = 0; k < 4; ++k) {
    // The first index of the source table is the measure: 0 goes to the simple places, 1 to the
    // weighted ones. k is the week kind, in the same order on both sides.
    a->DureesNonPlaceesSimples[k] = e.DureesNonPlacees[0][k];
    a->DureesNonPlaceesPonderees[k] = e.DureesNonPlacees[1][k];
    a->DureesAPlacer[k] = e.DureesAPlacer[k];
  }
  a->Cours = e.Cours;
  a->PartiesDeClasse = e.PartiesDeClasse;
  a->GenreAssocie = e.GenreAssocie;
  a->RessourcesAssociees = e.RessourcesAssociees;
  a->ContraintesMatieres = e.ContraintesMatieres;
  a->Matieres = e.Matieres;
  a->Etape = e.Etape;
  return a;
}

// ---- Engine

TVerificateur::TVerificateur(std::shared_ptr<const TBaseVerification> base)
    : base_(std::move(base)), zones_(std::make_unique<TVZones>(*this)) {
  // Dereferences the base, so the constructor needs a non-null one.
  LireParametres();
  grilleAcceptee_ = zones_->Initialiser(*base_);
  Reinitialiser();
}

// Defined here because the header only forward-declares the session, zone and resource types, and
// their owning pointers need the complete types to destroy them.
TVerificateur::~TVerificateur() = default;

// Drops the run state before letting go of the old base, since that state was built from it. The
// parameters are not reread here: the next run does so when it prepares its list.
void TVerificateur::DefinirBase(std::shared_ptr<const TBaseVerification> base) {
  Reinitialiser();
  echecs_.clear();
  base_ = std::move(base);
}

void TVerificateur::LireParametres() {
  const TBaseVerification& b = *base_;
  const auto pph = static_cast<std::int64_t>(b.Geometrie.PlacesParHeure);
  recreationMatin_ = b.RecreationMatin;
  recreationApresMidi_ = b.RecreationApresMidi;
  const auto poids = [&](std::uint32_t heures) -> std::int64_t {
    // Widened to 64 bits before multiplying, so a large hour count cannot wrap. With 4 places per
    // hour, 6 hours give 24; 0 hours give -1, which stands for no limit.
    const std::int64_t p = static_cast<std::int64_t>(heures) * pph;
    return p == 0 ? -1 : p;
  };
  poidsMatin_ = poids(b.PoidsMaxMatin);
  poidsApresMidi_ = poids(b.PoidsMaxApresMidi);
  poidsJour_ = poids(b.PoidsMaxJour);
  joursComplets_ = demiJourneesTravaillees_ = 0;
  for (std::int32_t d = 0; d < b.Geometrie.NombreJours; ++d) {
    const bool matin = b.DemiJourneeTravaillee(d, 0), apresMidi = b.DemiJourneeTravaillee(d, 1);
    if (matin && apresMidi)
      ++joursComplets_;
    else if (matin || apresMidi)
      ++demiJourneesTravaillees_;
  }
  // Must come after the loop, which counts only the days with a single half worked. Four full days
  // and one lone morning give 4 and 1, then 1 + 2 * 4 = 9 half-days.
  demiJourneesTravaillees_ += 2 * joursComplets_;
  // The largest value and 0 are starting points for the minimum and maximum over the active sites.
  // If they are still there afterwards, because no site is active or the midday window is not
  // managed, the base's own bounds replace them.
  debutMidi_ = std::numeric_limits<std::uint32_t>::max();
  finMidi_ = 0;
  midiGere_ = false;
  if (b.GestionDemiPension) {
    midiGere_ = true;
    for (const TSiteMidi& s : b.Sites) {
      if (!s.Actif) continue;
      finMidi_ = std::max(finMidi_, s.LimiteMatin);
      debutMidi_ = std::min(debutMidi_, s.LimiteApresMidi);
    }
  }
  if (debutMidi_ == std::numeric_limits<std::uint32_t>::max()) debutMidi_ = b.DebutMidi;
  if (finMidi_ == 0) finMidi_ = b.FinMidi;
}

// Any other rule number leaves v at -1 and so reads as no limit. A value at or above SansLimite is
// treated the same way, which keeps the narrowing below from losing bits.
bool TVerificateur::PoidsMaximal(int regle, std::uint32_t& limite) const {
  std::int64_t v = -1;
  if (regle == 33) v = poidsJour_;
  if (regle == 34) v = poidsMatin_;
  if (regle == 35) v = poidsApresMidi_;
  if (v < 0 || v >= SansLimite) {
    limite = SansLimite;
    return false;
  }
  limite = static_cast<std::uint32_t>(v);
  return true;
}

// The list holds pointers, so the returned reference stays valid while further failures are added;
// it dies when its own failure is removed.
TVEchec& TVerificateur::CreerEchec(TRegles regles) {
  echecs_.push_back(std::make_unique<TVEchec>(regles, etape_));
  return *echecs_.back();
}

// Ownership passes to the caller, and the failure before it becomes the last one. RemettreEchec is
// the way back.
std::unique_ptr<TVEchec> TVerificateur::PrendreDernierEchec() {
  if (echecs_.empty()) return nullptr;
  std::unique_ptr<TVEchec> e = std::move(echecs_.back());
  echecs_.pop_back();
  return e;
}

void TVerificateur::Reinitialiser() {
  // The end of a run frees what it built, its failures too; a run stopped
  // at a failure or by the host keeps them until the next one starts.
  if (etape_ != EtapeAucune) echecs_.clear();
  ressources_.clear();
  listeCours_.clear();
  session_.reset();
  etape_ = EtapeAucune;
  // The run loops start at indice_ + 1, so -1 makes the next one begin with its first element.
  indice_ = -1;
  nombre_ = 0;
}

// During a run the argument is replaced by the share of elements reached, which is why the loops
// simply pass 0. At rank 1 of 4 elements it reports (1 + 1) * 100 / 4 = 50. Before the first
// element, outside a run, or with 100, the value goes through as given.
void TVerificateur::Progresser(std::int32_t valeur) {
  if (hote_ == nullptr) return;
  if (etape_ != EtapeAucune && valeur < 100 && nombre_ > 0 && indice_ >= 0 && indice_ < nombre_)
    hote_->Progresser((indice_ + 1) * 100 / nombre_);
  else
    hote_->Progresser(valeur);
}

bool TVerificateur::Interrompu() { return hote_ != nullptr && hote_->Interrompu(); }

bool TVerificateur::PreparerRessources(std::uint8_t etape, std::uint8_t genre, std::uint32_t numero) {
  // Needed at each run because DefinirBase may have changed the base since the last one.
  LireParametres();
  Reinitialiser();
  echecs_.clear();
  if (genre != GenreProfesseur && genre != GenreClasse && genre != GenreSalle) return false;
  if (!grilleAcceptee_) return false;
  for (const TRessourceVerif& r : base_->DuGenre(genre)) {
    // A number of 0 selects the whole genre. A number that matches nothing leaves the list empty,
    // and the caller then reports that nothing failed.
    if (numero != 0 && r.Numero != numero) continue;
    if (genre == GenreProfesseur && etape == EtapeServices)
      ressources_.push_back(std::make_unique<TVProfesseurAvecService>(*this, r));
    else if (genre == GenreClasse && etape == EtapeEquipes)
      ressources_.push_back(std::make_unique<TVClasseAvecEquipe>(*this, r));
    else if (genre == GenreClasse && etape == EtapeMatieres)
      ressources_.push_back(std::make_unique<TVClasseMatiere>(*this, r));
    else
      ressources_.push_back(std::make_unique<TVRessource>(*this, r));
  }
  nombre_ = static_cast<std::int32_t>(ressources_.size());
  // The step is recorded only when there is something to check; otherwise it stays at EtapeAucune
  // and the method answers false.
  if (nombre_ > 0) etape_ = etape;
  return etape_ == etape;
}

bool TVerificateur::VerifierRessources(std::uint8_t genre, std::uint8_t etape,
                                       TVerificateurAcces* acces, std::uint32_t numero) {
  // The occupation step, the crossed steps by teacher and by class and the
  // subjects step: any other finds nothing to check.
  const bool construite = etape == EtapeOccupation ||
                          (etape == EtapeServices && genre == GenreProfesseur) ||
                          (etape == EtapeEquipes && genre == GenreClasse) ||
                          (etape == EtapeMatieres && genre == GenreClasse);
  // An unsupported pair of step and genre, a refused grid and an empty list all end alike: full
  // progress and true. Rooms, for instance, have only the occupation step.
  if (!construite || !PreparerRessources(etape, genre, numero)) {
    Reinitialiser();
    Progresser(100);
    return true;
  }
  Progresser(0);
  bool resultat = true;
  for (std::int32_t i = indice_ + 1; i < nombre_; ++i) {
    indice_ = i;
    TVRessource& r = *ressources_[static_cast<std::size_t>(i)];
    // A resource whose preparation answers false is passed over and does not count as a failure.
    if (r.Preparer()) {
      if (r.Verifier()) {
        r.Liberer();
      } else {
        Progresser(0);
        // Returns without resetting, so the failure remains in the list for PrendreEchec to copy.
        if (acces == nullptr) return false;
        // The copy must be filed before OublierEchecs empties the list. Emptying it then keeps
        // this resource's failures from being taken for those of the next.
        acces->Classer();
        r.Liberer();
        OublierEchecs();
        resultat = false;
      }
    }
    Progresser(0);
    // A stopped run answers for the elements checked so far: true here does not mean that the rest
    // fit.
    if (Interrompu()) return resultat;
  }
  Reinitialiser();
  return resultat;
}

bool TVerificateur::PreparerCours(std::uint32_t numero) {
  LireParametres();
  Reinitialiser();
  echecs_.clear();
  if (!grilleAcceptee_) return false;
  for (const TCoursVerif& c : base_->Cours) {
    if (numero != 0 && c.Numero != numero) continue;
    // Leaves out courses with a non-zero status, parent courses and those without duration. Asking
    // for such a course by number therefore gives an empty list, and the check answers true.
    if (c.StatutCours != 0 || c.Parente == CoursParent || c.Duree == 0) continue;
    listeCours_.push_back(c.Numero);
  }
  nombre_ = static_cast<std::int32_t>(listeCours_.size());
  if (nombre_ > 0) etape_ = EtapeCours;
  return etape_ == EtapeCours;
}

bool TVerificateur::VerifierCours(std::uint32_t numero, TVerificateurAcces* acces) {
  if (!PreparerCours(numero)) {
    Reinitialiser();
    Progresser(100);
    return true;
  }
  Progresser(0);
  bool resultat = true;
  for (std::int32_t i = indice_ + 1; i < nombre_; ++i) {
    indice_ = i;
    const TCoursVerif* c = base_->CoursNumero(listeCours_[static_cast<std::size_t>(i)]);
    if (c == nullptr) continue;
    // Created at the first course and reused for the following ones, until Reinitialiser drops it.
    if (!session_) session_ = std::make_unique<TVCoursDeSessionCours>(*this);
    // Verifier runs only if Preparer accepts the course; a course it declines is skipped without
    // failing.
    if (session_->Preparer(*c) &&
        !session_->Verifier(midiGere_, recreationMatin_ != 0 || recreationApresMidi_ != 0)) {
      Progresser(0);
      if (acces == nullptr) return false;
      acces->Classer();
      OublierEchecs();
      resultat = false;
    }
    Progresser(0);
    if (Interrompu()) return resultat;
  }
  Reinitialiser();
  return resultat;
}

// Starts with the widest rule set for the genre; if that passes, the split is coherent. Once it
// has failed, the answer is settled as false, and the remaining tests only look for a smaller set
// that fails too, so that the last failure recorded is the simplest explanation. The order of the
// tests therefore matters as much as their outcome. T also overwrites effectives at each call, so
// F keeps the set handed back by the first test to decide which families are worth trying.
bool TVerificateur::Diagnostiquer(TVTypeFrequenceDomaine& split, TVRessource& ressource) {
  TRegles F = 0;
  TRegles effectives = 0;
  const auto T = [&](TRegles regles) { return zones_->Tester(regles, split, ressource, effectives); };
  switch (ressource.Genre()) {
    case GenreProfesseur:
      if (T(MaximaHoraires | Une(12) | Une(13) | Une(44) | Une(47))) return true;
      F = effectives;
      break;
    case GenreClasse:
      if (T(MaximaHoraires | Une(13) | De(33, 35) | Une(44) | Une(47) |
            (etape_ == EtapeMatieres ? Une(12) : 0)))
        return true;
      F = effectives;
      // Weights alone never fail a class.
      if (Rencontre(F, Poids) && T(F & ~Poids)) return true;
      break;
    case GenreSalle:
      if (T(Une(44) | Une(47))) return true;
      // The result is ignored because the room has already failed; this only tries whether rule 47
      // is enough to explain it.
      T(Une(47));
      return false;
    default:
      return true;
  }
  // From here on, each return false stops at the smallest failing set found, beginning with 47
  // alone, then 44 with it.
  if (!T(Une(47))) return false;
  if (!T(Une(44) | Une(47))) return false;
  // Narrows a failing family to the one rule of it that fails.
  const auto retrecir = [&](TRegles teste, std::initializer_list<int> ordre) {
    // Keeps the other rules of the failing set and adds back one weight or hour maximum at a time.
    // With 33, 34 and 44 failing and the order 34, 35, 33, it tries 44 with 34, skips 35 as
    // absent, then tries 44 with 33. The set is received by value because the tests inside change
    // effectives.
    const TRegles B = teste & ~Poids & ~MaximaHoraires;
    for (const int regle : ordre)
      if (Contient(teste, regle) && !T(B | Une(regle))) return;
  };
  if (Rencontre(F, Poids)) {
    if (!T(De(33, 35))) {
      retrecir(effectives, {34, 35, 33});
      return false;
    }
    // The weights pass alone, so rule 44 is added before they are given up as the explanation. The
    // hour maxima below follow the same pattern.
    if (!T(De(33, 35) | Une(44))) {
      retrecir(effectives, {34, 35, 33});
      return false;
    }
  }
  if (Rencontre(F, MaximaHoraires)) {
    if (!T(MaximaHoraires)) {
      retrecir(effectives, {5, 6, 4});
      return false;
    }
    if (!T(effectives | Une(44))) {
      retrecir(effectives, {5, 6, 4});
      return false;
    }
  }
  // Rule 13 is tried alone, then with 44, and only then together with the hour maxima, so a
  // combination is blamed only when its simpler parts pass.
  if (Contient(F, 13)) {
    if (!T(Une(13))) return false;
    if (!T(effectives | Une(44))) return false;
    if (Rencontre(F, MaximaHoraires)) {
      if (!T(MaximaHoraires | Une(13))) return false;
      if (!T(MaximaHoraires | Une(13) | Une(44))) return false;
    }
  }
  if (Contient(F, 12)) {
    if (!T(Une(12))) return false;
    if (!T(effectives | Une(44))) return false;
    if (Contient(F, 13)) {
      if (!T(Une(12) | Une(13))) return false;
      if (!T(effectives | Une(44))) return false;
    }
    if (Rencontre(F, MaximaHoraires)) {
      // Neither result changes the answer. The second test is run only if the first passes, since
      // a failure of the first is already the simpler explanation.
      if (T(MaximaHoraires | Une(12))) T(effectives | Une(44));
    }
  }
  return false;
}

// ---- Facade

TVerificateurAcces::TVerificateurAcces(std::shared_ptr<const TBaseVerification> base) {
  // If construction throws, the facade stays usable without an engine: checks answer true and no
  // failure is handed out.
  try {
    verificateur_ = std::make_unique<TVerificateur>(std::move(base));
  } catch (...) {
    verificateur_.reset();
  }
}

TVerificateurAcces::~TVerificateurAcces() = default;

void TVerificateurAcces::DefinirHote(IHoteVerificateur* hote) {
  if (verificateur_) verificateur_->DefinirHote(hote);
}

void TVerificateurAcces::DefinirBase(std::shared_ptr<const TBaseVerification> base) {
  try {
    if (verificateur_) verificateur_->DefinirBase(std::move(base));
  } catch (...) {
  }
}

bool TVerificateurAcces::GrilleAcceptee() const {
  return verificateur_ != nullptr && verificateur_->GrilleAcceptee();
}

TVerificateurEchecAcces* TVerificateurAcces::Classer() {
  // Invalidates the pointer given by an earlier PrendreEchec, even when there is no new failure to
  // replace it.
  courant_.reset();
  if (!verificateur_) return nullptr;
  const TVEchec* dernier = verificateur_->DernierEchec();
  if (dernier == nullptr) return nullptr;
  std::unique_ptr<TVerificateurEchecAcces> copie;
  try {
    copie = TVerificateurEchecAcces::Copier(*dernier);
  } catch (...) {
    return nullptr;
  }
  // The presence of a grouping is what marks a collecting run. The copy is then filed under its
  // categories and nullptr is returned, which does not mean that no failure was found.
  if (groupement_) {
    (*groupement_)[copie->Categories].push_back(std::move(copie));
    return nullptr;
  }
  courant_ = std::move(copie);
  return courant_->Etape != 0 ? courant_.get() : nullptr;
}

TVerificateurEchecAcces* TVerificateurAcces::PrendreEchec() {
  try {
    return Classer();
  } catch (...) {
    return nullptr;
  }
}

// Moves out the snapshot that PrendreEchec has just stored. The engine's own failure is untouched,
// so a second call can copy it again.
std::unique_ptr<TVerificateurEchecAcces> TVerificateurAcces::CederEchec() {
  if (PrendreEchec() == nullptr) return nullptr;
  return std::move(courant_);
}

bool TVerificateurAcces::VerifierEtape(std::uint8_t genre, std::uint8_t etape,
                                       std::uint32_t ressource) {
  try {
    // Passing no facade makes the run stop at the first failure. With a resource number of 0 it
    // goes through the whole genre until one fails.
    return !verificateur_ || verificateur_->VerifierRessources(genre, etape, nullptr, ressource);
  } catch (...) {
    return true;
  }
}

bool TVerificateurAcces::CollecterEtape(std::uint8_t genre, std::uint8_t etape,
                                        std::unique_ptr<TGroupementEchecs>& resultat) {
  return Collecter([&] { return verificateur_->VerifierRessources(genre, etape, this, 0); },
                   resultat);
}

bool TVerificateurAcces::VerifierOccupation(std::uint8_t genre, std::uint32_t ressource) {
  return VerifierEtape(genre, EtapeOccupation, ressource);
}

bool TVerificateurAcces::VerifierServices(std::uint32_t professeur) {
  return VerifierEtape(GenreProfesseur, EtapeServices, professeur);
}

bool TVerificateurAcces::VerifierTousServices(std::unique_ptr<TGroupementEchecs>& resultat) {
  return CollecterEtape(GenreProfesseur, EtapeServices, resultat);
}

bool TVerificateurAcces::VerifierEquipes(std::uint32_t classe) {
  return VerifierEtape(GenreClasse, EtapeEquipes, classe);
}

bool TVerificateurAcces::VerifierToutesEquipes(std::unique_ptr<TGroupementEchecs>& resultat) {
  return CollecterEtape(GenreClasse, EtapeEquipes, resultat);
}

bool TVerificateurAcces::VerifierMatieres(std::uint32_t classe) {
  return VerifierEtape(GenreClasse, EtapeMatieres, classe);
}

bool TVerificateurAcces::VerifierToutesMatieres(std::unique_ptr<TGroupementEchecs>& resultat) {
  return CollecterEtape(GenreClasse, EtapeMatieres, resultat);
}

bool TVerificateurAcces::VerifierCours(std::uint32_t cours) {
  try {
    return !verificateur_ || verificateur_->VerifierCours(cours, nullptr);
  } catch (...) {
    return true;
  }
}

// Sets up the grouping that Classer fills while the run calls back. The functions passed in use
// the engine unchecked, so the test for a missing engine must come before they are called.
bool TVerificateurAcces::Collecter(const std::function<bool()>& verification,
                                   std::unique_ptr<TGroupementEchecs>& resultat) {
  resultat.reset();
  if (!verificateur_) return true;
  try {
    groupement_ = std::make_unique<TGroupementEchecs>();
    // The run's answer is not used: an empty grouping decides the result. If the host stops the
    // run, the failures filed up to then are still returned.
    verification();
    // Moving it out also ends collecting, so that a later PrendreEchec stores a current snapshot
    // again.
    std::unique_ptr<TGroupementEchecs> g = std::move(groupement_);
    if (g->empty()) return true;
    resultat = std::move(g);
    return false;
  } catch (...) {
    // A partial grouping is discarded, and the next Classer must not find one still in place.
    groupement_.reset();
    resultat.reset();
    return true;
  }
}

bool TVerificateurAcces::VerifierOccupations(std::uint8_t genre,
                                             std::unique_ptr<TGroupementEchecs>& resultat) {
  return CollecterEtape(genre, EtapeOccupation, resultat);
}

bool TVerificateurAcces::VerifierTousCours(std::unique_ptr<TGroupementEchecs>& resultat) {
  return Collecter([&] { return verificateur_->VerifierCours(0, this); }, resultat);
}

}  // namespace zem
