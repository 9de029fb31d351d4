/*
 * Decides, record by record, whether a meeting belongs to the extraction, and writes the changes
 * together. TExtraction::Appliquer drives the walk through virtual calls: it filters by mode, asks
 * Satisfait, then hands the verdict to Extraire. For meetings, Extraire only notes the numbers
 * whose flag must change, and BasculerExtraction flips them once the walk is over. The tests read
 * the table's current record, so they mean something only while the walk stands on one. The
 * remaining functions turn dialog choices into criteria, state bits and resource rules.
 */
#include "features/meetings/WinExtRencontre.h"

#include <algorithm>

#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "store/Xi.h"
#include "store/XiVerificationEnFin.h"

namespace zem {

// ---- TExtraction -------------------------------------------------------------------

void TExtraction::AjouterCritere(std::string nom, std::function<bool(std::int32_t)> test) {
  // A new criterion is inactive, so it lets every record pass until ActiverCritere is called.
  // Names are not checked for duplicates, and lookups stop at the first match.
  TCritereCardinal c;
  c.Test = std::move(test);
  criteres_.emplace_back(std::move(nom), std::move(c));
}

// The pointer leads into the vector and may dangle after the next AjouterCritere, so it is used at
// once and not kept.
TCritereCardinal* TExtraction::CritereModifiable(const std::string& nom) {
  for (auto& [n, c] : criteres_)
    if (n == nom) return &c;
  return nullptr;
}

const TCritereCardinal* TExtraction::Critere(const std::string& nom) const {
  for (const auto& [n, c] : criteres_)
    if (n == nom) return &c;
  return nullptr;
}

void TExtraction::ActiverCritere(const std::string& nom, bool actif) {
  if (TCritereCardinal* c = CritereModifiable(nom)) c->Actif = actif;
}

void TExtraction::DefinirValeurCritere(const std::string& nom, std::int32_t valeur) {
  if (TCritereCardinal* c = CritereModifiable(nom)) c->Valeur = valeur;
}

// All tests in force must pass, and the first failure ends the work. avecOccupation_ is refreshed
// only by Appliquer, so a direct call uses the value of the last run.
bool TExtraction::Satisfait() {
  for (const auto& [nom, c] : criteres_)
    if (!c.Evaluer()) return false;
  if (AvecEtats && !TestEtat(Etats)) return false;
  if (!TestRessources(ToutesRessources)) return false;
  if (avecOccupation_ && !TestOccupation(ParametreOccupation)) return false;
  return true;
}

void TExtraction::Appliquer() {
  // Worked out once per run, since for meetings it may scan all 1440 cells.
  avecOccupation_ = AvecOccupation();
  for (bool encore = Premier(); encore; encore = Suivant()) {
    if (!PeutEtreExtrait()) continue;
    const bool extrait = EstExtrait();
    // Replace from the list considers only what is extracted already; then
    // add looks at what is not extracted, remove at what is.
    if (DepuisListe && Mode == Remplacer && !extrait) continue;
    if (Mode == Ajouter && extrait) continue;
    if (Mode == Enlever && !extrait) continue;
    if (Mode != Remplacer && Mode != Ajouter && Mode != Enlever) continue;
    const bool s = Satisfait();
    // In remove mode a record that satisfies the tests gets false and leaves; the others get true,
    // which they already have. In add mode a failing record likewise gets the false it already
    // has.
    Extraire(Mode == Enlever ? !s : s);
  }
}

// ---- TExtractionRencontre ----------------------------------------------------------

namespace {
namespace R = WinRencontre;
// Refers to the table's own buffer, so its content follows the current record. Read it again after
// any move.
const TRencontre& Courante() { return *R::Unite().Tampon(); }
}  // namespace

TExtractionRencontre::TExtractionRencontre(std::uint32_t session) : session_(session) {
  WinRbRct::ReinitialiserResume(Ressources, session);
  // The tests capture nothing and look up the current record when called, so one set of criteria
  // serves the whole walk.
  AjouterCritere(CritereDuree, [](std::int32_t v) { return Courante().Duree == v; });
  AjouterCritere(CritereVoeuProfesseur,
                 [](std::int32_t v) { return Courante().VoeuProfesseur + 1 == v; });
  AjouterCritere(CritereVoeuResponsable,
                 [](std::int32_t v) { return Courante().VoeuEleve + 1 == v; });
}

TExtractionRencontre::~TExtractionRencontre() = default;

void TExtractionRencontre::Appliquer() {
  // Declared before the verification and therefore destroyed after it: the position comes back
  // last, even on an early exit.
  TGardePosition garde(R::Unite());
  Xi::TVerificationEnFin verification(R::Unite().Handle());
  // Numbers left from an earlier run would be flipped a second time, undoing that run.
  aBasculer_.clear();
  TExtraction::Appliquer();
  // The tests read nothing the updates change, so the walk may come first
  // and the meetings be written together (a whole session is tens of
  // thousands).
  WinExtRencontre::BasculerExtraction(aBasculer_);
}

void TExtractionRencontre::ChoisirMinute(std::int32_t minute, bool choisie) {
  if (minute < 0 || minute >= 1440) return;
  auto& c = Occupation[static_cast<std::size_t>(minute)];
  // Only the chosen bit changes; whatever else the cell holds is kept.
  c = choisie ? (c | MinuteChoisie) : (c & ~MinuteChoisie);
}

bool TExtractionRencontre::MinuteEstChoisie(std::int32_t minute) const {
  return minute >= 0 && minute < 1440 &&
         (Occupation[static_cast<std::size_t>(minute)] & MinuteChoisie) != 0;
}

bool TExtractionRencontre::Premier() { return Xi::Premier(R::Unite().Handle(), 0); }
bool TExtractionRencontre::Suivant() { return Xi::Suivant(R::Unite().Handle(), 0); }
bool TExtractionRencontre::EstExtrait() { return Courante().EstExtraite; }
bool TExtractionRencontre::PeutEtreExtrait() {
  return Courante().PointeurSessionRencontre == session_;
}
void TExtractionRencontre::Extraire(bool valeur) {
  const TRencontre& r = Courante();
  // This test is what makes the later flip right: BasculerExtraction inverts the flag without
  // knowing the wanted value, so only meetings that differ may be listed.
  if (r.EstExtraite == valeur) return;
  // Refused for true on a meeting that need not be held: it stays out.
  if (valeur && R::RencontreNonRequise(r.VoeuEleve, r.VoeuProfesseur)) return;
  aBasculer_.push_back(R::Unite().NumeroCourant());
}

bool TExtractionRencontre::AvecOccupation() {
  return std::any_of(Occupation.begin(), Occupation.end(),
                     [](std::uint32_t c) { return (c & MinuteChoisie) != 0; });
}

bool TExtractionRencontre::TestEtat(std::uint8_t etats) {
  const std::uint8_t e = Courante().Etat;
  // The mask has eight bits, so a state of 8 or more is refused. With etats 0x06, states 1 and 2
  // pass.
  return e < 8 && (etats >> e & 1) != 0;
}

// With `toutes` false, the first item that matches settles it. With `toutes` true, a missing
// teacher, student, parent or room ends the test at once, while subjects are only noted, as a
// later one may still match. For subjects A and B and teacher T, the meeting needs T and either
// subject. A list without items accepts everything.
bool TExtractionRencontre::TestRessources(bool toutes) {
  bool items = false, matiere = false, matiereTrouvee = false;
  for (const TElementResume& el : Ressources.Elements) {
    if (el.Element == 0) continue;  // a kind's title
    items = true;
    const bool trouve = WinExtRencontre::RencontreCouranteConcerne(el);
    if (!toutes) {
      if (trouve) return true;
    } else if (el.Genre == ResumeMatiere) {
      matiere = true;
      matiereTrouvee = matiereTrouvee || trouve;
    } else if (!trouve) {
      return false;
    }
  }
  if (!items) return true;
  if (!toutes) return false;
  // Every teacher, student, parent and room given is required; of the
  // subjects given, one is.
  return !matiere || matiereTrouvee;
}

bool TExtractionRencontre::TestOccupation(std::uint8_t) {
  const TRencontre& r = Courante();
  // The end is excluded: place 600 and length 10 test minutes 600 to 609, and one chosen minute is
  // enough. A place of 1440 or more never enters the loop.
  for (std::int32_t m = std::max(0, r.Place); m < r.Place + r.Duree && m < 1440; ++m)
    if (MinuteEstChoisie(m)) return true;
  return false;
}

namespace WinExtRencontre {

void BasculerExtraction(const std::vector<std::uint32_t>& rencontres) {
  if (rencontres.empty()) return;
  // The one-by-one path moves the table's current record, so the position is guarded here too, for
  // callers other than Appliquer.
  TGardePosition garde(R::Unite());
  if (Xi::ModifierPlusieurs(R::Unite().Handle(), rencontres, [](void* tampon) {
        TRencontre& r = *static_cast<TRencontre*>(tampon);
        r.EstExtraite = !r.EstExtraite;
      }))
    return;
  // Refused (memory): the same updates one at a time.
  for (const std::uint32_t n : rencontres)
    if (R::AllerALaRencontre(n)) R::ModifierEstExtraiteRencontreCourante(!Courante().EstExtraite);
}

// Works on the current record, so the caller must have placed the table first. Titles, whose
// element is 0, must be left out beforehand as TestRessources does, or a room of 0 could match a
// teacher without one.
bool RencontreCouranteConcerne(const TElementResume& element) {
  const TRencontre& r = Courante();
  const std::uint32_t numero = R::Unite().NumeroCourant();
  switch (element.Genre) {
    case ResumeMatiere:
      return r.PointeurMatiere == element.Element;
    case ResumeProfesseur:
      return r.PointeurProfesseur == element.Element;
    case ResumeEleve:
      return r.PointeurEleve == element.Element;
    case ResumeResponsable:
      return WinRelationRencontreResponsable::ExisteLien(numero, element.Element);
    case ResumeSalle:
      return WinRelationSessionRencontreProfSalle::SalleDuProfesseurDansSession(
                 r.PointeurProfesseur, r.PointeurSessionRencontre) == element.Element;
    default:
      return false;
  }
}

void CocherCaseEtat(TCasesEtats& c, int caseEtat, bool coche) {
  switch (caseEtat) {
    case CaseVerrouilles:
      c.Verrouilles = coche;
      if (coche) {
        c.NonPlaces = c.Echec = false;
        // Drops states 0 and 4, which go with the two boxes just unchecked, and adds 1 and 2;
        // state 3 and the high bits stay. From 0x11 this gives 0x06.
        c.Etats = static_cast<std::uint8_t>((c.Etats & 0xE8) | 0x06);
        if (!c.BoutonPlaces) BasculerBoutonPlaces(c, true, true);
      } else {
        c.Etats &= 0xF9;
        // The button stays pressed as long as one of the two boxes, Verrouilles or Places, is
        // checked.
        if (!c.Places && c.BoutonPlaces) BasculerBoutonPlaces(c, false, true);
      }
      break;
    case CasePlaces:
      c.Places = coche;
      if (coche) {
        // Checking Places brings Verrouilles with it, hence bits 1, 2 and 3 together. Unchecking
        // it removes bit 3 alone and leaves Verrouilles as it is.
        c.Verrouilles = true;
        c.NonPlaces = c.Echec = false;
        c.Etats = static_cast<std::uint8_t>((c.Etats & 0xE0) | 0x0E);
        if (!c.BoutonPlaces) BasculerBoutonPlaces(c, true, true);
      } else {
        c.Etats &= 0xF7;
        if (!c.Verrouilles && c.BoutonPlaces) BasculerBoutonPlaces(c, false, true);
      }
      break;
    case CaseNonPlaces:
      c.NonPlaces = coche;
      if (coche) {
        c.Verrouilles = c.Places = false;
        if (c.BoutonPlaces) BasculerBoutonPlaces(c, false, true);
        // NonPlaces implies Echec, so bits 0 and 4 are set together. The reverse does not hold:
        // checking Echec sets bit 0 and keeps bit 4 as it was.
        c.Echec = true;
        c.Etats = static_cast<std::uint8_t>((c.Etats & 0xE0) | 0x11);
      } else {
        c.Etats &= 0xEF;
      }
      break;
    case CaseEchec:
      c.Echec = coche;
      if (coche) {
        c.Verrouilles = c.Places = false;
        if (c.BoutonPlaces) BasculerBoutonPlaces(c, false, true);
        c.Etats = static_cast<std::uint8_t>((c.Etats & 0xF0) | 0x01);
      } else {
        c.Etats &= 0xFE;
      }
      break;
    default:
      return;
  }
  // With no bit left the state test is switched off, so every state passes rather than none.
  c.AvecEtats = c.Etats != 0;
}

void BasculerBoutonPlaces(TCasesEtats& c, bool enfonce, bool parUneCase) {
  c.BoutonPlaces = enfonce;
  c.OccupationVidee = true;
  // The box has its own bits to set, and going on would overwrite them with the button's full set.
  if (parUneCase) return;
  if (enfonce) {
    c.Verrouilles = c.Places = true;
    c.NonPlaces = c.Echec = false;
    c.Etats = 0x0E;
    c.AvecEtats = true;
  } else {
    c.Verrouilles = c.Places = false;
    // Releasing clears states 1 to 3 only; NonPlaces, Echec and their bits are kept.
    c.Etats &= static_cast<std::uint8_t>(~0x0E);
    c.AvecEtats = c.Etats != 0;
  }
}

void AppliquerCasesEtats(const TCasesEtats& c, TExtraction& x) {
  x.DefinirEtats(c.Etats);
  x.DefinirAvecEtats(c.AvecEtats);
}

void ChoisirDuree(TExtraction& x, int item) {
  // Item 0 only deactivates the criterion and leaves its old value, which is then not read. Item 1
  // stands for a length of 3.
  x.ActiverCritere(TExtractionRencontre::CritereDuree, item > 0);
  if (item > 0) x.DefinirValeurCritere(TExtractionRencontre::CritereDuree, item + 2);
}

void ChoisirVoeuProfesseur(TExtraction& x, int item) {
  x.ActiverCritere(TExtractionRencontre::CritereVoeuProfesseur, item > 0);
  // The item goes in unshifted because the criterion compares it with the stored wish plus one:
  // item 2 matches a stored wish of 1.
  if (item > 0) x.DefinirValeurCritere(TExtractionRencontre::CritereVoeuProfesseur, item);
}

void ChoisirVoeuResponsable(TExtraction& x, int item) {
  x.ActiverCritere(TExtractionRencontre::CritereVoeuResponsable, item > 0);
  if (item > 0) x.DefinirValeurCritere(TExtractionRencontre::CritereVoeuResponsable, item);
}

TChoixRessources ChoixRessources(const TResumeSelectionRencontres& ressources) {
  int parGenre[NombreGenresResume] = {};
  for (const TElementResume& e : ressources.Elements)
    if (e.Element != 0 && e.Genre < NombreGenresResume) ++parGenre[e.Genre];
  TChoixRessources c;
  // A meeting has one teacher, one student and one room to compare, so two of a kind could never
  // all match. Subjects are left out because TestRessources asks for only one of them. Two parents
  // alone are not forced but offered, as are one teacher and one student.
  c.Force = parGenre[ResumeProfesseur] > 1 || parGenre[ResumeEleve] > 1 ||
            parGenre[ResumeResponsable] > 2 || parGenre[ResumeSalle] > 1;
  c.Offert = !c.Force && parGenre[ResumeProfesseur] + parGenre[ResumeEleve] +
                                 parGenre[ResumeResponsable] + parGenre[ResumeSalle] >
                             1;
  return c;
}

}  // namespace WinExtRencontre
}  // namespace zem
