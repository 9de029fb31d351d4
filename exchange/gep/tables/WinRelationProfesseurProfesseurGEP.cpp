/*
 * Ties the teachers of the base to the GEP teachers they were matched with, and keeps in each link
 * the individual number it was made with. The links can be followed from either side, and narrowed
 * to one establishment through the GEP teacher. A check brings the links of a GEP teacher down
 * towards one, and a merge leaves out links of GEP teachers that already have one. After old
 * records are read, a last pass turns places in the file into record numbers. The routines share
 * one table and its current link, so helpers that move it must guard or restore it.
 */
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"

#include <utility>
#include <vector>

#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "model/relations/WinEtablissement.h"
#include "store/Comparai.h"
#include "store/Xi.h"

namespace zem::WinRelationProfesseurProfesseurGEP {

namespace {

using R = TRelationProfesseurProfesseurGEP;

const char* const Libelle = "la relationProfesseurProfesseurGEP";

// The size passed covers the whole ShortString, length included: 11 bytes for 10 characters.
bool MemeNumero(const ShortString<10>& a, const ShortString<10>& b) {
  return Comparai::ComparaisonString(&a, &b, sizeof a) == 0;
}

// The links whose field holds a value, in the order of the index it leads,
// each made current until an action answers true.
bool ParcourirLiensDe(std::uint32_t index, std::uint32_t R::*champ, std::uint32_t valeur,
                      const std::function<bool()>& action) {
  // The same field fills the search key and tells when the walk has left the matching links, so it
  // must be the first segment of the index given: Professeur with IndexProfesseur, ProfesseurGEP
  // with IndexProfesseurGEP. With another pairing the matching links would not lie side by side.
  return Unite().ParcourirLaCle(
      index, [&](R& r) { r.*champ = valeur; }, [&](const R& r) { return r.*champ == valeur; },
      action);
}

// Returns a list of its own, so a caller can delete links while going through it; it has to be
// called again to see what is left.
std::vector<std::uint32_t> LiensDeProfesseurGEP(std::uint32_t professeurGEP) {
  return Unite().NumerosDeLaCle(
      IndexProfesseurGEP, [&](R& r) { r.ProfesseurGEP = professeurGEP; },
      [&](const R& r) { return r.ProfesseurGEP == professeurGEP; });
}

// The teachers' table (known by its name: the teachers' unit makes the
// links its older records carried).
TUniteTable& Professeurs() { return *UniteTable::Trouver("PROFESSEUR"); }

bool EstDeLEtablissement(std::uint32_t professeurGEP, std::uint32_t etablissement) {
  // Existence is tested first, so the establishment is read only from a GEP teacher that is there.
  // A missing one belongs to no establishment.
  return WinProfesseurGEP::Unite().Existe(professeurGEP) &&
         WinProfesseurGEP::Unite().Valeur(professeurGEP, &TProfesseurGEP::Etablissement) ==
             etablissement;
}

// A GEP teacher stands for one teacher: of its links, those made with
// another individual number than its own go; when two are still left, the
// current one goes. False whenever it had two links or more.
bool VerifierUsageUniqueRelationCourante(bool corriger, bool signaler) {
  // Kept because the corrections below move the table and may delete this very link.
  const std::uint32_t courante = Unite().NumeroCourant();
  const std::uint32_t gep = Unite().Tampon()->ProfesseurGEP;
  // Suppose GEP teacher 40 has number A1 and links 7 (A1), 8 (B2) and 9 (A1), with 7 current. Link
  // 8 goes first, then 7, since 7 and 9 still remain, and the answer is false. When link 9 is
  // checked later it is alone and passes.
  if (LiensDeProfesseurGEP(gep).size() < 2) return true;
  // A lambda, so that the description is made of the link current at the moment of each report.
  const auto decrire = [] { return Unite().DecrireCourant({0}, {}, 0, false, false); };
  if (signaler)
    TUniteTable::Signaler(
        "NumeroProfesseurGEP référencé plusieurs fois pour la relationProfesseurProfesseurGEP " +
        decrire());
  // Without correction the fault is only reported and no link is touched.
  if (!corriger) return false;
  {
    // The guards end with this block, so both positions are put back before the current link is
    // looked for again.
    TGardePosition liens(Unite());
    TGardePosition professeursGEP(WinProfesseurGEP::Unite());
    // Copied out before the loop, so that the comparison does not depend on the position of the
    // GEP teachers' table. If no link carries this number, all of them go.
    const ShortString<10> numero(
        WinProfesseurGEP::Unite().Valeur(gep, &TProfesseurGEP::NumeroIndividu));
    for (const std::uint32_t l : LiensDeProfesseurGEP(gep))
      if (Unite().AllerA(l) && !MemeNumero(Unite().Tampon()->NumeroIndividuGEP, numero))
        SupprimerRelationProfesseurProfesseurGEPCourante(false);
  }
  // The current link gone with the others, what is left is checked as each
  // of its links comes.
  if (!Unite().AllerA(courante)) return false;
  // Counted afresh after the deletions: a current link left alone is kept, yet the answer stays
  // false because the table did need correcting.
  if (LiensDeProfesseurGEP(gep).size() < 2) return false;
  if (signaler) TUniteTable::Signaler(std::string("Correction impossible pour ") + Libelle + " " +
                                      decrire());
  SupprimerRelationProfesseurProfesseurGEPCourante(false);
  return false;
}

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONPROFESSEURPROFESSEURGEP", CodeTable,
                    "RelationProfesseurProfesseurGEP", "RelationProfesseurProfesseurGEP", Libelle);
  t.TableGEP();
  // A link has nothing to fall back on: a wrong one is deleted. A GEP
  // teacher deleted without its links leaves them.
  t.Reference(&R::Professeur, "NumeroProfesseur", "PROFESSEUR",
              {.Suppression = TSuppression::Supprimer, .Utilisation = 26});
  t.Reference(&R::ProfesseurGEP, "NumeroProfesseurGEP", "PROFESSEURGEP",
              {.Suppression = TSuppression::Supprimer, .Filtre = &WinProfesseurGEP::LiensSupprimes});
  // The number takes 11 bytes from 12, its length included, which leaves byte 23 to fill the
  // record to a multiple of four.
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Professeur, 4)
      .Champ(&R::ProfesseurGEP, 8)
      .Champ(&R::NumeroIndividuGEP, 12)
      .Zeros(23, 1);
  // Not unique: several links of one GEP teacher can be stored, and
  // VerifierUsageUniqueRelationCourante is what reduces them.
  t.Index(IndexProfesseurGEP, false).Segment(&R::ProfesseurGEP, Comparai::ComparaisonCardinaux);
  // Only the pair is unique. With the teacher leading, the GEP teachers of one teacher come
  // together in increasing number order.
  t.Index(IndexProfesseur, true)
      .Segment(&R::Professeur, Comparai::ComparaisonCardinaux)
      .Segment(&R::ProfesseurGEP, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireProfesseur, "Professeur", &R::Professeur)
      .Decrire(DecrireProfesseurGEP, "ProfesseurGEP", &R::ProfesseurGEP)
      .DecrireTexte(DecrireNumeroIndividuGEP, "NumeroIndividuGEP",
                    [](const R& r) { return r.NumeroIndividuGEP.str(); });
  t.D.VerifierAutres = &VerifierUsageUniqueRelationCourante;
  // A merged link of a GEP teacher the target links already is passed over;
  // a pair the target holds stands for the merged one.
  t.D.PlacerPourFusion = [](std::uint32_t, const TContexteFusion&) -> std::uint32_t {
    // This must come before the insertion, which would otherwise make the merged link itself count
    // as an existing one. A link to any teacher is enough to pass the merged one over, not just
    // the same pair.
    if (!LiensDeProfesseurGEP(Unite().Tampon()->ProfesseurGEP).empty()) return 0;
    return Unite().InsererOuRetrouver(IndexProfesseur);
  };
  return std::move(t).Description();
}

// Takes a walk as its argument and gives it an action that counts and answers false, so the walk
// is never cut short. The walk's own answer is of no use here.
std::uint32_t Compter(const std::function<bool(const std::function<bool()>&)>& parcourir) {
  std::uint32_t n = 0;
  parcourir([&n] {
    ++n;
    return false;
  });
  return n;
}

}  // namespace

TTableDe<TRelationProfesseurProfesseurGEP>& Unite() {
  static TTableDe<TRelationProfesseurProfesseurGEP> unite(Description());
  return unite;
}

bool CreerRelationProfesseurProfesseurGEP(std::uint32_t professeur, std::uint32_t professeurGEP,
                                          std::string_view numeroIndividu) {
  // Only the existence of both records is tested. A GEP teacher that already has a link to another
  // teacher is not refused at this point.
  if (!UniteTable::ExisteDans("PROFESSEUR", professeur) ||
      !WinProfesseurGEP::ExisteProfesseurGEP(professeurGEP))
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Professeur = professeur;
    r.ProfesseurGEP = professeurGEP;
    r.NumeroIndividuGEP = numeroIndividu;
  });
}

bool AllerALaRelationDeProfesseurGEP(std::uint32_t professeurGEP) {
  return Unite().AllerALaCle(IndexProfesseurGEP, &R::ProfesseurGEP, professeurGEP);
}

bool AllerALaRelationProfesseurProfesseurGEP(std::uint32_t professeur,
                                             std::uint32_t professeurGEP) {
  return Unite().AllerALaCle(IndexProfesseur, [&](R& r) {
    r.Professeur = professeur;
    r.ProfesseurGEP = professeurGEP;
  });
}

// Gives the first match in GEP number order, or 0 when there is none. If teacher 5 is linked to 12
// in establishment 1 and to 30 in establishment 2, asking for establishment 2 passes over 12 and
// returns 30.
std::uint32_t ProfesseurGEPDeProfesseur(std::uint32_t professeur, std::uint32_t etablissement) {
  std::uint32_t trouve = 0;
  ParcourirLiensDe(IndexProfesseur, &R::Professeur, professeur, [&] {
    const std::uint32_t gep = Unite().Tampon()->ProfesseurGEP;
    if (!EstDeLEtablissement(gep, etablissement)) return false;
    trouve = gep;
    return true;
  });
  return trouve;
}

std::uint32_t ProfesseurGEPDuProfesseurCourant(std::uint32_t etablissement) {
  return ProfesseurGEPDeProfesseur(Professeurs().NumeroCourant(), etablissement);
}

bool AllerALaRelationDeProfesseurEtEtablissement(std::uint32_t professeur,
                                                 std::uint32_t etablissement) {
  const std::uint32_t gep = ProfesseurGEPDeProfesseur(professeur, etablissement);
  // 0 means that no GEP teacher was found, so the move is not tried.
  return gep != 0 && AllerALaRelationProfesseurProfesseurGEP(professeur, gep);
}

std::uint32_t ProfesseurDeProfesseurGEP(std::uint32_t professeurGEP) {
  // A GEP teacher with no link gives the default teacher's number, not 0, so the result alone does
  // not tell a missing link from a link to that default teacher. With several links the first one
  // decides.
  const std::vector<std::uint32_t> liens = LiensDeProfesseurGEP(professeurGEP);
  return liens.empty() ? UniteTable::NumeroParDefautDe("PROFESSEUR")
                       : Unite().Valeur(liens.front(), &R::Professeur);
}

bool NumeroIndividuGEPDUnAutreProfesseur(std::string_view numeroIndividu,
                                         std::uint32_t etablissement, std::uint32_t professeur) {
  // Put in the same form as the stored field, so that MemeNumero compares like with like.
  const ShortString<10> numero(numeroIndividu);
  const bool plusieurs = WinEtablissement::EstMultiEtablissement();
  bool autre = false;
  Unite().Parcourir(0, [&] {
    const R& r = *Unite().Tampon();
    if (!MemeNumero(r.NumeroIndividuGEP, numero)) return false;
    // With one establishment the first link holding the number settles the question, and
    // etablissement is not looked at.
    if (!plusieurs) {
      autre = r.Professeur != professeur;
      return true;
    }
    // A link whose GEP teacher is gone may still hold the number.
    const bool compte = !WinProfesseurGEP::Unite().Existe(r.ProfesseurGEP) ||
                        EstDeLEtablissement(r.ProfesseurGEP, etablissement);
    // With several establishments a match that does not count, or that is this teacher's own, lets
    // the search go on. The walk stops at the first link of another teacher, so false means that
    // all links were seen.
    autre = compte && r.Professeur != professeur;
    return autre;
  });
  return autre;
}

std::string NumeroIndividuGEPRelationCourante() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return Unite().Tampon()->NumeroIndividuGEP.str();
}

bool ParcourirRelationsDeProfesseur(std::uint32_t professeur, const std::function<bool()>& action) {
  return ParcourirLiensDe(IndexProfesseur, &R::Professeur, professeur, action);
}

bool ParcourirRelationsDeProfesseurCourant(const std::function<bool()>& action) {
  return ParcourirRelationsDeProfesseur(Professeurs().NumeroCourant(), action);
}

bool ParcourirRelationsDeProfesseurGEP(std::uint32_t professeurGEP,
                                       const std::function<bool()>& action) {
  return ParcourirLiensDe(IndexProfesseurGEP, &R::ProfesseurGEP, professeurGEP, action);
}

bool ParcourirRelationsDeProfesseurGEPCourant(const std::function<bool()>& action) {
  return ParcourirRelationsDeProfesseurGEP(WinProfesseurGEP::Unite().NumeroCourant(), action);
}

bool ParcourirProfesseursGEPDeProfesseur(std::uint32_t professeur,
                                         const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexProfesseur, &R::Professeur, professeur,
                                WinProfesseurGEP::Unite(), &R::ProfesseurGEP, action);
}

bool ParcourirProfesseursGEPDeProfesseurCourant(const std::function<bool()>& action) {
  return ParcourirProfesseursGEPDeProfesseur(Professeurs().NumeroCourant(), action);
}

// Counting links counts teachers, because the unique pair allows a teacher only one link to the
// same GEP teacher.
std::uint32_t NombreDeProfesseursDeProfesseurGEP(std::uint32_t professeurGEP) {
  return Compter([&](const std::function<bool()>& a) {
    return ParcourirRelationsDeProfesseurGEP(professeurGEP, a);
  });
}

bool SupprimerRelationCouranteParAction() {
  SupprimerRelationProfesseurProfesseurGEPCourante(false);
  return false;
}

// Meant for the links that stay behind when a GEP teacher is deleted without them. Only the GEP
// side is tested, and the false keeps the walk going.
bool SupprimerRelationCouranteSansProfesseurGEPParAction() {
  if (!WinProfesseurGEP::ExisteProfesseurGEP(Unite().Tampon()->ProfesseurGEP))
    SupprimerRelationProfesseurProfesseurGEPCourante(false);
  return false;
}

// Stores the link's number and not its position, so the list can still be used after the current
// link has moved.
bool AjouterRelationCouranteParAction(TListeNumeros& liste) {
  Traces::InsererTrie(Unite().NumeroCourant(), liste);
  return false;
}

// To be run once on links whose GEP teacher is still a place in the file: a second run would take
// the numbers it wrote for places. If the GEP teacher at place 3 was stored as number 17, the
// link's 3 becomes 17.
void TraduireProfesseursGEPRelationsProfesseurProfesseurGEP() {
  // A link names no other GEP teacher than the one its place stands for; a
  // place the file holds no GEP teacher at would leave a link of none, which
  // the checks delete and the next reading drops: it goes now.
  std::vector<std::uint32_t> liens;
  // All numbers are gathered first, because the loop below deletes links and changes the field
  // that leads one index and closes the other.
  ParcourirRelationsProfesseurProfesseurGEP(0, [&liens] {
    liens.push_back(Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : liens) {
    // The buffer is read only after a successful move, since it holds the current link.
    if (!Unite().AllerA(n)) continue;
    R& r = *Unite().Tampon();
    const std::uint32_t gep =
        r.ProfesseurGEP == 0 ? 0 : UniteTable::CopieDans("PROFESSEURGEP", r.ProfesseurGEP, 0);
    if (gep == 0) {
      SupprimerRelationProfesseurProfesseurGEPCourante(false);
      Unite().NoterSuppressionAncienne();
      continue;
    }
    // The field is set straight in the buffer, so the change has to be handed to the store by the
    // call that follows.
    r.ProfesseurGEP = gep;
    Xi::Modifier(Unite().Handle());
  }
}

// Going through Unite() also builds the table if nothing has used it yet.
void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationProfesseurProfesseurGEP
