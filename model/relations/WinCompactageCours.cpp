/*
 * Merges courses that share an IdentifiantCours and are alike but for their weeks, so that one
 * course holds the weeks of both. CompacterCoursCourant goes up to the complex course if there is
 * one, collects the candidates, merges the lowest numbered and searches again until none is left.
 * FusionnerCours brings weeks, state and links onto the course kept, child by child for a parent,
 * and only then removes the other. NiveauSuspension keeps compaction from starting inside itself,
 * and FusionEnCours is raised during a merge. Optional Services carry the work done by other
 * units.
 */
#include "model/relations/WinCompactageCours.h"

#include <algorithm>
#include <set>

#include "framework/Crochets.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinTableauRessources.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/Xi.h"

namespace zem::WinCompactageCours {

namespace {

namespace RCR = WinRelationCoursRessource;
using TLien = TRelationCoursRessource;
using TCandidats = std::set<std::uint32_t>;

const TypeDomaineHebdomadaire& Annee() { return WinDomaine::AnneeComplete; }

// The record is returned by value, so it keeps what was read even when the table is written or the
// current course changes afterwards.
TCours Cours(std::uint32_t numero) {
  TCours c{};
  WinCours::Unite().CopierArticle(numero, &c);
  return c;
}

TLien Lien(std::uint32_t numero) {
  TLien l{};
  RCR::Unite().CopierArticle(numero, &l);
  return l;
}

// The other courses of a course's IdentifiantCours, in ascending number.
std::vector<std::uint32_t> CoursDeMemeIdentifiant(std::uint32_t cours) {
  const std::uint32_t identifiant = WinCours::IdentifiantCoursCours(cours);
  std::vector<std::uint32_t> autres = WinCours::Unite().NumerosDeLaCle(
      WinCours::IndexIdentifiant, [&](TCours& c) { c.IdentifiantCours = identifiant; },
      [&](const TCours& c) { return c.IdentifiantCours == identifiant; });
  // The course is under its own identifier too; left in, it would become a candidate for merging
  // with itself.
  std::erase(autres, cours);
  std::sort(autres.begin(), autres.end());
  return autres;
}

// Copies, not positions: CopierPrecisionsDuLien creates precisions while it loops over this list,
// which a live walk of the same table could not bear safely.
std::vector<TPrecision> Precisions(std::uint32_t lien) {
  std::vector<TPrecision> precisions;
  WinPrecision::ParcourirPrecisionsDeRelation(
      lien,
      [&](void*) {
        precisions.push_back(*WinPrecision::Unite().Tampon());
        return false;
      },
      nullptr);
  return precisions;
}

// True when the link carries something beyond the resource and its weeks: an alternation or a
// subject other than the default, a weighting, or a group name.
bool ValeursPropres(const TLien& l) {
  return l.Alternance != WinAlternance::NumeroAlternanceParDefaut() || l.Ponderation != 0 ||
         l.Matiere != WinMatiere::NumeroMatiereParDefaut() || l.NomGroupe.size() != 0;
}

// Every precision of one link has its like on the other, as many on both.
bool MemesPrecisions(std::uint32_t a, std::uint32_t b) {
  const std::vector<TPrecision> pa = Precisions(a), pb = Precisions(b);
  if (pa.size() != pb.size()) return false;
  return std::all_of(pa.begin(), pa.end(), [&](const TPrecision& p) {
    return std::any_of(pb.begin(), pb.end(), [&](const TPrecision& q) {
      return q.GenreRessource == p.GenreRessource && q.Ressource == p.Ressource &&
             q.NbRessources == p.NbRessources;
    });
  });
}

// The link of course `cours` homologous to a link (same genre and resource,
// same rank among them); 0 for none.
std::uint32_t Homologue(std::uint32_t lien, std::uint32_t cours) {
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeLiens(RCR::Unite());
  // The search takes its target from the current course and its model from the current link, so
  // both must be set before the call. The number found is read before the guards put the positions
  // back.
  if (!WinCours::AllerAuCours(cours) || !RCR::Unite().AllerA(lien)) return 0;
  return RCR::AllerALaRelationHomologueDuCoursCourant() ? RCR::Unite().NumeroCourant() : 0;
}

// With the week set of the school year as a whole stored as [1..52].
TypeDomaineHebdomadaire AnneeSiEntiere(const TypeDomaineHebdomadaire& semaines) {
  // Only exact equality counts; a set with one week less or one week more is returned as it is.
  return semaines == WinDomaine::SemainesAnneeScolaire() ? Annee() : semaines;
}

bool EquivalentsSelon(const TCours& a, const TCours& b, std::uint32_t na, std::uint32_t nb,
                      std::uint32_t criteres) {
  // Unplaced and failed count as one state, so that a course not yet tried can join one whose
  // placing failed. The merge then settles which state is kept.
  const auto etat = [](std::uint8_t e) { return e == WinCours::NonPlace ? WinCours::EnEchec : e; };
  const auto critere = [&](int bit) { return (criteres >> bit) & 1u; };
  // A criterion whose bit is off passes whatever the values. With a mask of 5, bits 0 and 2 are
  // compared and bit 1 is ignored, since (5 >> 1) & 1 is 0.
  const auto egaux = [&](int bit, bool egal) { return !critere(bit) || egal; };
  if (!egaux(0, a.Parente == b.Parente)) return false;
  if (!egaux(1, a.Parente != WinCours::CoursPereDeFils ||
                    a.CoursFilsVolatiles == b.CoursFilsVolatiles))
    return false;
  // Bit 5 asks for more than equality: both alternations must be automatic, because the merge
  // computes the alternation again and would overwrite one chosen by hand.
  if (!egaux(2, a.Matiere == b.Matiere) || !egaux(3, a.Site == b.Site) ||
      !egaux(4, a.Ponderation == b.Ponderation) ||
      !egaux(5, a.AlternanceAutomatique && b.AlternanceAutomatique) ||
      !egaux(6, a.Modalite == b.Modalite))
    return false;
  if (critere(7) && (a.CoEnseignement != b.CoEnseignement ||
                     (a.CoEnseignement && !MemesRessourcesDesCours(na, nb))))
    return false;
  // Bits 18 and 19 want weeks that do not meet: 1-10 with 11-20 passes, 1-10 with 10-20 fails on
  // week 10. The other bits compare for equality.
  if (!egaux(8, a.Discipline == b.Discipline) ||
      !egaux(9, a.ModaliteDElection == b.ModaliteDElection) ||
      !egaux(10, a.AvecInterClasse == b.AvecInterClasse) ||
      !egaux(11, a.InfosCours == b.InfosCours) || !egaux(12, a.LibelleCours == b.LibelleCours) ||
      !egaux(13, etat(a.Etat) == etat(b.Etat)) || !egaux(14, a.Place == b.Place) ||
      !egaux(15, a.Duree == b.Duree) || !egaux(16, a.Periode == b.Periode) ||
      !egaux(17, a.ChoixSemaine == b.ChoixSemaine) ||
      !egaux(18, (a.DomaineCours * b.DomaineCours).Vide()) ||
      !egaux(19, (a.DomainePotentiel * b.DomainePotentiel).Vide()) ||
      !egaux(20, a.ModeRepartition == b.ModeRepartition))
    return false;
  if (!critere(21)) return true;
  // Simple courses may differ in their teachers as long as no link has values of its own. Teacher
  // 4 in weeks 1-10 and teacher 7 in weeks 11-20 give one course with two links, each keeping its
  // weeks. As soon as something particular is found, the whole resource lists must match.
  if (b.Parente == WinCours::CoursSimple) {
    bool particulier = false;
    if (!ComparerProfesseursDesCours(na, nb, particulier)) return false;
    return !particulier || MemesRessourcesDesCours(na, nb);
  }
  return MemesRessourcesDesCours(na, nb);
}

// The candidates of a course (step of the search): false when no other
// course has its IdentifiantCours.
bool ChercherCoursEquivalents(std::uint32_t x, TCandidats& candidats) {
  const std::vector<std::uint32_t> autres = CoursDeMemeIdentifiant(x);
  if (autres.empty()) return false;
  for (std::uint32_t d : autres) {
    if (!WinCours::ExisteCours(d)) continue;
    const TCours cd = Cours(d);
    // A child is never a candidate itself; it can only strike out its parent. The parents are put
    // in by the search made for the parent course, and the searches made for its children then
    // narrow that set.
    if (cd.Parente == WinCours::CoursFils) {
      const std::uint32_t pere = WinRelationCours::CoursPere(d);
      if (candidats.count(pere) && !SontCoursEquivalents(x, d, TousLesCriteres))
        candidats.erase(pere);
    } else if (SontCoursEquivalents(x, d, TousLesCriteres)) {
      candidats.insert(d);
    }
  }
  return true;
}

// Each child of parent `d` has its like among the children of parent `x`:
// a course of its IdentifiantCours under `x`, equivalent to it. Merged into
// `x`, `d` goes with its children, whose links only such a like keeps.
bool FilsRetrouves(std::uint32_t x, std::uint32_t d) {
  for (std::uint32_t fils : WinRelationCours::CoursFils(d)) {
    const std::vector<std::uint32_t> autres = CoursDeMemeIdentifiant(fils);
    if (std::none_of(autres.begin(), autres.end(), [&](std::uint32_t semblable) {
          return WinCours::ExisteCours(semblable) &&
                 WinRelationCours::CoursPere(semblable) == x &&
                 SontCoursEquivalents(semblable, fils, TousLesCriteres);
        }))
      return false;
  }
  return true;
}

// The set is added to and not emptied here, so the caller passes it empty for each new search.
bool ExisteCoursEquivalents(std::uint32_t x, TCandidats& candidats) {
  if (!ChercherCoursEquivalents(x, candidats) || candidats.empty()) return false;
  if (WinCours::ParenteCours(x) == WinCours::CoursPereDeFils) {
    for (std::uint32_t fils : WinRelationCours::CoursFils(x))
      if (!ChercherCoursEquivalents(fils, candidats) || candidats.empty()) return false;
    // Nor may a candidate have a child that the course has no like of: the
    // search from that candidate would find no candidate either.
    std::erase_if(candidats, [x](std::uint32_t d) { return !FilsRetrouves(x, d); });
  }
  return !candidats.empty();
}

void RetirerDeLaGrille(std::uint32_t cours) {
  // Without the service, children are deleted before their parent, so none is left pointing to a
  // course that is gone.
  if (Services.RetirerCoursDeLaGrille) {
    Services.RetirerCoursDeLaGrille(cours);
    return;
  }
  for (std::uint32_t fils : WinRelationCours::CoursFils(cours))
    WinCours::SupprimerCours(fils, false);
  WinCours::SupprimerCours(cours, false);
}

// Y's link (current in the links) brought onto X: the weeks of X's
// homologous link widened, or a copy of the link attached to X.
void FusionnerRelationRessource(std::uint32_t x, std::uint32_t lienY) {
  const TLien l = Lien(lienY);
  const std::uint32_t homologue = Homologue(lienY, x);
  // A homologous link means the resource is already on X in the same role, so its weeks are
  // joined: 1-10 and 11-20 become 1-20. A second link would list the resource twice.
  if (homologue != 0) {
    TGardePosition garde(RCR::Unite());
    if (RCR::Unite().AllerA(homologue))
      RCR::ModifierDomaineRelationCourante(
          AnneeSiEntiere(Lien(homologue).DomaineRelation + l.DomaineRelation));
    return;
  }
  TGardePosition garde(RCR::Unite());
  // The buffer takes all of Y's link, weeks included, and only the course changes before the
  // insertion. The guard then brings back the link that was current.
  TLien& tampon = *RCR::Unite().Tampon();
  tampon = l;
  tampon.Cours = x;
  RCR::InsererRelationCourante();
}

void FusionnerCoursCourant(std::uint32_t x, std::uint32_t b) {
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeLiens(RCR::Unite());
  std::uint32_t y = 0;
  // Finds x's counterpart on b's side, the course of the same IdentifiantCours whose CoursPere is
  // b. Without one, x is left as it is.
  for (std::uint32_t d : CoursDeMemeIdentifiant(x))
    if (WinRelationCours::CoursPere(d) == b) {
      y = d;
      break;
    }
  if (y == 0) return;
  // Read before Y's state goes from Impose to Pose, so X can still receive the state Y had.
  const TCours cy = Cours(y);
  if (cy.Etat == WinCours::Impose && WinCours::AllerAuCours(y)) {
    WinCours::Unite().Tampon()->Etat = WinCours::Pose;
    EcrireCoursCourant();
  }
  if (!WinCours::AllerAuCours(x)) return;
  // A reference to the unit's buffer: the changes hold only while X stays current, and nothing
  // reaches the table before EcrireCoursCourant.
  TCours& c = *WinCours::Unite().Tampon();
  c.DomainePotentiel = AnneeSiEntiere(c.DomainePotentiel + cy.DomainePotentiel);
  c.DomaineCours = c.DomaineCours + cy.DomaineCours;
  // An unplaced course takes the other's state, and a failed one without a reason takes the
  // other's reason. In other cases X's own state stands.
  if (c.Etat == WinCours::NonPlace)
    c.Etat = cy.Etat;
  else if (c.Etat == WinCours::EnEchec && c.RaisonEchec == 0)
    c.RaisonEchec = cy.RaisonEchec;
  if (cy.EstExtrait) c.EstExtrait = true;
  EcrireCoursCourant();
  // Y's links come once X has Y's weeks: a link takes only weeks of its course.
  for (std::uint32_t lien : RCR::RelationsDuCours(y)) FusionnerRelationRessource(x, lien);
  // X is made current again, as merging the links may have moved the position. Its alternation is
  // computed only now because it must answer to the weeks and links just joined.
  if (!WinCours::AllerAuCours(x)) return;
  const std::uint32_t alternance = WinCours::AlternanceAutomatiqueCoursCourant();
  WinCours::Unite().Tampon()->Alternance = alternance;
  WinCours::Unite().Tampon()->AlternanceAutomatique = true;
  EcrireCoursCourant();
  if (Services.MarquerRessourcesDuCours) Services.MarquerRessourcesDuCours(x);
  const TCours cx = Cours(x);
  // Violations belong to a placed course: parents are left out, and a Place from PlaceNonPlace()
  // up means no place.
  if (cx.Parente != WinCours::CoursPereDeFils && cx.Place < WinCours::PlaceNonPlace() &&
      Services.TransfererViolations)
    Services.TransfererViolations(b, x);
}

}  // namespace

void FusionnerCours(std::uint32_t a, std::uint32_t b) {
  // The former value is kept and put back, so a merge started within another does not lower the
  // flag too early.
  const bool fusion = FusionEnCours;
  FusionEnCours = true;
  FusionnerCoursCourant(a, b);
  if (WinCours::ParenteCours(a) == WinCours::CoursPereDeFils)
    for (std::uint32_t fils : WinRelationCours::CoursFils(a)) FusionnerCoursCourant(fils, b);
  // Comes last, since the steps above still read b, its children and their links.
  RetirerDeLaGrille(b);
  FusionEnCours = fusion;
  WinCours::AllerAuCours(a);
}

void SuspendreCompactage() { ++NiveauSuspension; }

void ReprendreCompactage(bool tout) {
  // Suspensions nest: after two, one resumption leaves the level at 1 and compaction still waits.
  // The level stops at 0, so one resumption too many does no harm, and `tout` lifts them all.
  NiveauSuspension = tout ? 0 : std::max(0, NiveauSuspension - 1);
}

bool CompacterCoursCourant() {
  if (NiveauSuspension > 0) return false;
  const std::uint32_t note = WinCours::Unite().NumeroCourant();
  if (note == 0) return false;
  // A child is not merged alone; its whole complex course is compared and merged.
  const std::uint32_t a = WinCours::ParenteCours(note) == WinCours::CoursFils
                              ? WinRelationCours::CoursPere(note)
                              : note;
  bool fusion = false;
  TCandidats candidats;
  // Searched afresh each time, because a merge widens the weeks and a former candidate may no
  // longer fit. With three alike courses 12, 15 and 18, course 12 takes 15, then 18, then finds
  // none.
  while (WinCours::ExisteCours(a) && ExisteCoursEquivalents(a, candidats)) {
    // The writes of the merge could otherwise ask for a compaction of courses that are half
    // merged.
    SuspendreCompactage();
    FusionnerCours(a, *candidats.begin());
    ReprendreCompactage(false);
    candidats.clear();
    fusion = true;
  }
  // The number is still good after merging: the course kept is the one we started from, or its
  // parent, and only the others are removed.
  WinCours::AllerAuCours(note);
  return fusion;
}

bool CompacterCours(const std::vector<std::uint32_t>& cours) {
  TGardePosition garde(WinCours::Unite());
  bool resultat = true;
  // A course absorbed by an earlier one of the list no longer exists and is skipped. The
  // compaction stands to the left of &&, so it runs even after a false result. The answer is true
  // only if each course still there was merged with another, and true for an empty list.
  for (std::uint32_t c : cours)
    if (WinCours::ExisteCours(c) && WinCours::AllerAuCours(c))
      resultat = CompacterCoursCourant() && resultat;
  return resultat;
}

bool SontCoursEquivalents(std::uint32_t a, std::uint32_t b, std::uint32_t criteres) {
  if (!WinCours::ExisteCours(a) || !WinCours::ExisteCours(b)) return false;
  return EquivalentsSelon(Cours(a), Cours(b), a, b, criteres);
}

bool MemesRessourcesDesCours(std::uint32_t a, std::uint32_t b) {
  TGardePosition garde(WinCours::Unite());
  TTableauRessources ta, tb;
  WinTableauRessources::InitialiserListes(ta);
  WinTableauRessources::InitialiserListes(tb);
  // Each course is listed over its own potential weeks, since two courses to be merged have no
  // week in common and one shared set would leave a list short.
  for (auto [cours, tableau] : {std::pair{a, &ta}, std::pair{b, &tb}})
    if (WinCours::AllerAuCours(cours))
      RCR::ListerRessourcesCoursCourantParGenre(
          false, false, true, WinCours::Unite().Tampon()->DomainePotentiel, *tableau);
  const bool memes = WinTableauRessources::ComparerListes(ta, tb) == 0;
  WinTableauRessources::LibererListes(ta);
  WinTableauRessources::LibererListes(tb);
  return memes;
}

// False means that a teacher common to both courses has links that differ. `particulier` tells the
// caller whether some link has values or precisions of its own, in which case the teachers alone
// do not settle the matter.
bool ComparerProfesseursDesCours(std::uint32_t a, std::uint32_t b, bool& particulier) {
  particulier = false;
  for (std::uint32_t lien : RCR::RelationsDuCours(a, RCR::Professeur)) {
    const TLien l = Lien(lien);
    if (RCR::RessourceConcerneeParCours(RCR::Professeur, l.Ressource, b, Annee(), false, false,
                                        false, true)) {
      const std::uint32_t homologue = Homologue(lien, b);
      if (homologue == 0) continue;
      const TLien h = Lien(homologue);
      particulier = particulier || ValeursPropres(l) || ValeursPropres(h);
      if (l.Alternance != h.Alternance || l.Ponderation != h.Ponderation ||
          l.Matiere != h.Matiere || !(l.NomGroupe == h.NomGroupe) ||
          !MemesPrecisions(lien, homologue))
        return false;
      particulier = particulier || !Precisions(lien).empty() || !Precisions(homologue).empty();
    } else if (!particulier) {
      // A teacher found only in a is no difference by himself; he only counts as particular if his
      // link carries something of its own.
      particulier = ValeursPropres(l) || !Precisions(lien).empty();
    }
  }
  // The first loop started from a's teachers, so those found only in b are looked at here, unless
  // the answer is already known.
  if (!particulier)
    for (std::uint32_t lien : RCR::RelationsDuCours(b, RCR::Professeur))
      if (ValeursPropres(Lien(lien)) || !Precisions(lien).empty()) {
        particulier = true;
        break;
      }
  return true;
}

void CopierPrecisionsDuLien(std::uint32_t lienSource, std::uint32_t lienCible,
                            std::uint32_t cours) {
  TGardePosition garde(WinPrecision::Unite());
  // The number of resources is set on the precision just created, which is current, hence only
  // when the creation succeeded.
  for (const TPrecision& p : Precisions(lienSource))
    if (WinPrecision::CreerPrecision(lienCible, cours, p.Professeur, p.Ressource, p.GenreRessource))
      WinPrecision::ModifierNbRessourcesPrecisionCourante(p.NbRessources);
}

// Writes the buffer of the current course, which the caller has positioned and changed beforehand.
// The modification is closed even when the change is not accepted, so that the opening above
// always has its end.
void EcrireCoursCourant() {
  NetBases::DebutModification(1, 1);
  if (Xi::Modifier(WinCours::Unite().Handle())) {
    if (TNetXi* t = WinCours::Unite().TableXi())
      t->EcrireModification(1, WinCours::Unite().Tampon()->Position);
    UniteTable::SignalerBaseModifiee();
  }
  NetBases::FinModification(0);
}

void Initialiser() {
  Crochets::Declarer("WinCompactageCours::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServices, RetirerCoursDeLaGrille, "WinAffCours"),
                         ZEM_CROCHET(TServices, MarquerRessourcesDuCours, "WinMAJRessource"),
                         ZEM_CROCHET_TARDIF(TServices, TransfererViolations, "ViolationsDeLaBase"),
                     });
  NiveauSuspension = 0;
  FusionEnCours = false;
  // Hooks set before this point are lost, so other units give theirs after this runs.
  Services = {};
}

void Finaliser() { Services = {}; }

}  // namespace zem::WinCompactageCours
