/*
 * Describes the table of links between MATIERE and MATIEREGEP records, and builds creation,
 * lookups, walks and counts on the one table unit that Unite() returns. Two indexes hold the same
 * pair in opposite orders, so the links of either side sit next to each other in one of them. The
 * walks take an action that finds the current link in the unit's buffer and answers false to go on
 * or true to stop. The translation of old-format files rewrites GEP references in place, so it has
 * to come after the GEP subjects are copied.
 */
#include "model/relations/WinRelationMatiereMatiereGEP.h"

#include <utility>
#include <vector>

#include "model/resources/WinMatiereGEP.h"
#include "store/Xi.h"

namespace zem::WinRelationMatiereMatiereGEP {

namespace {

using R = TRelationMatiereMatiereGEP;

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONMATIEREMATIEREGEP", CodeTable, "RelationMatiereMatiereGEP",
                    "RelationMatiereMatiereGEP", "la relationMatiereMatiereGEP");
  t.TableGEP();
  // A link has nothing to fall back on: a wrong one is deleted. A GEP
  // subject deleted without its links leaves them.
  t.Reference(&R::Matiere, "NumeroMatiere", "MATIERE",
              {.Suppression = TSuppression::Supprimer, .Utilisation = 20});
  t.Reference(&R::MatiereGEP, "NumeroMatiereGEP", "MATIEREGEP",
              {.Suppression = TSuppression::Supprimer, .Filtre = &WinMatiereGEP::LiensSupprimes});
  // The fields leave no gap: the two strings take 7 bytes each, 12 to 18 and 19 to 25, and the 2
  // zeros at 26 bring the record to the 28 bytes of TailleFichier. Moving an offset would misread
  // files already written.
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Matiere, 4)
      .Champ(&R::MatiereGEP, 8)
      .Champ(&R::CodeMatiereGEP, 12)
      .Champ(&R::MatriculeMatiereGEP, 19)
      .Zeros(26, 2);
  // Unique on the pair, so a subject can have several links but not two to the same GEP subject.
  t.Index(IndexMatiere, true)
      .Segment(&R::Matiere, Comparai::ComparaisonCardinaux)
      .Segment(&R::MatiereGEP, Comparai::ComparaisonCardinaux);
  t.Index(IndexMatiereGEP, true)
      .Segment(&R::MatiereGEP, Comparai::ComparaisonCardinaux)
      .Segment(&R::Matiere, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireMatiere, "Matiere", &R::Matiere)
      .Decrire(DecrireMatiereGEP, "MatiereGEP", &R::MatiereGEP)
      .Decrire(DecrireCode, "CodeMatiereGEP", &R::CodeMatiereGEP)
      .Decrire(DecrireMatricule, "MatriculeMatiereGEP", &R::MatriculeMatiereGEP);
  return std::move(t).Description();
}

// The links whose field holds a value, in the order of the index it leads,
// each made current until an action answers true.
bool ParcourirLiensDe(std::uint32_t index, std::uint32_t R::*champ, std::uint32_t valeur,
                      const std::function<bool()>& action) {
  // The first function puts the sought value in the key, the second tells whether a link still
  // carries it. The field must be the leading segment of the index: by IndexMatiere, subject 5
  // among (5,2), (5,9), (6,1) gives the first two links.
  return Unite().ParcourirLaCle(
      index, [&](R& r) { r.*champ = valeur; }, [&](const R& r) { return r.*champ == valeur; },
      action);
}

// The links of a GEP subject in subject order.
std::vector<std::uint32_t> LiensDeMatiereGEP(std::uint32_t matiereGEP) {
  return Unite().NumerosDeLaCle(
      IndexMatiereGEP, [&](R& r) { r.MatiereGEP = matiereGEP; },
      [&](const R& r) { return r.MatiereGEP == matiereGEP; });
}

// The subjects' table (known by its name: the subjects' unit makes the
// links its older records carried).
TUniteTable& Matieres() { return *UniteTable::Trouver("MATIERE"); }

// The counting action answers false each time, so the walk reaches its end and n is the number of
// links visited; the walk's own result is of no use here.
std::uint32_t Compter(const std::function<bool(const std::function<bool()>&)>& parcourir) {
  std::uint32_t n = 0;
  parcourir([&n] {
    ++n;
    return false;
  });
  return n;
}

}  // namespace

TTableDe<TRelationMatiereMatiereGEP>& Unite() {
  static TTableDe<TRelationMatiereMatiereGEP> unite(Description());
  return unite;
}

bool CreerRelationMatiereMatiereGEP(std::uint32_t matiere, std::uint32_t matiereGEP,
                                    std::string_view code, std::string_view matricule) {
  // A link of no subject on either side would be deleted by the checks and
  // dropped by the next reading of the base: it is never made.
  if (!UniteTable::ExisteDans("MATIERE", matiere) || !WinMatiereGEP::ExisteMatiereGEP(matiereGEP))
    return false;
  // The untyped pointer is a record of this table, which is what makes the cast valid. Code and
  // matricule are copies taken now, cut to the 6 characters of their fields: "ABCDEFGH" is kept as
  // "ABCDEF".
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Matiere = matiere;
    r.MatiereGEP = matiereGEP;
    r.CodeMatiereGEP = code;
    r.MatriculeMatiereGEP = matricule;
  });
}

bool AllerALaRelationMatiereMatiereGEP(std::uint32_t matiere, std::uint32_t matiereGEP) {
  // Both segments of a unique index are given, so at most one link can match.
  return Unite().AllerALaCle(IndexMatiere, [&](R& r) {
    r.Matiere = matiere;
    r.MatiereGEP = matiereGEP;
  });
}

bool AllerALaRelationDeMatiereGEP(std::uint32_t matiereGEP) {
  const std::vector<std::uint32_t> liens = LiensDeMatiereGEP(matiereGEP);
  // The emptiness test must come first, since front() on an empty vector is undefined. The list
  // follows IndexMatiereGEP, so its front is the link with the lowest subject number.
  return !liens.empty() && Unite().AllerA(liens.front());
}

std::uint32_t MatiereGEPDeMatiere(std::uint32_t matiere, std::uint32_t etablissement) {
  std::uint32_t trouvee = 0;
  // Stops at the first match: with GEP subjects 4, 7 and 9, of which 7 and 9 belong to the
  // establishment, the result is 7 and link 9 is not examined.
  ParcourirLiensDe(IndexMatiere, &R::Matiere, matiere, [&] {
    const std::uint32_t gep = Unite().Tampon()->MatiereGEP;
    if (!WinMatiereGEP::EstMatiereGEPDEtablissement(gep, etablissement)) return false;
    trouvee = gep;
    return true;
  });
  return trouvee;
}

bool AllerALaRelationDeMatiereEtEtablissement(std::uint32_t matiere, std::uint32_t etablissement) {
  const std::uint32_t gep = MatiereGEPDeMatiere(matiere, etablissement);
  // The search above gives only a number and keeps the position, so the link is looked up again by
  // its pair to make it current. Zero means none was found and skips that lookup.
  return gep != 0 && AllerALaRelationMatiereMatiereGEP(matiere, gep);
}

std::uint32_t MatiereDeMatiereGEP(std::uint32_t matiereGEP) {
  const std::vector<std::uint32_t> liens = LiensDeMatiereGEP(matiereGEP);
  return liens.empty() ? 0 : Unite().Valeur(liens.front(), &R::Matiere);
}

bool ParcourirRelationsDeMatiere(std::uint32_t matiere, const std::function<bool()>& action) {
  return ParcourirLiensDe(IndexMatiere, &R::Matiere, matiere, action);
}

bool ParcourirRelationsDeMatiereCourante(const std::function<bool()>& action) {
  // The subject's number is read once, before the walk starts, so an action that moves the MATIERE
  // table does not change which links are walked.
  return ParcourirRelationsDeMatiere(Matieres().NumeroCourant(), action);
}

bool ParcourirRelationsDeMatiereGEP(std::uint32_t matiereGEP, const std::function<bool()>& action) {
  return ParcourirLiensDe(IndexMatiereGEP, &R::MatiereGEP, matiereGEP, action);
}

bool ParcourirRelationsDeMatiereGEPCourante(const std::function<bool()>& action) {
  return ParcourirRelationsDeMatiereGEP(WinMatiereGEP::Unite().NumeroCourant(), action);
}

bool ParcourirMatieresDeMatiereGEP(std::uint32_t matiereGEP, const std::function<bool()>& action) {
  // The index and first field select the links; the table and last field say which record to
  // follow from each of them.
  return Unite().ParcourirLiens(IndexMatiereGEP, &R::MatiereGEP, matiereGEP, Matieres(),
                                &R::Matiere, action);
}

bool ParcourirMatieresDeMatiereGEPCourante(const std::function<bool()>& action) {
  return ParcourirMatieresDeMatiereGEP(WinMatiereGEP::Unite().NumeroCourant(), action);
}

bool ParcourirMatieresGEPDeMatiere(std::uint32_t matiere, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexMatiere, &R::Matiere, matiere, WinMatiereGEP::Unite(),
                                &R::MatiereGEP, action);
}

std::uint32_t NombreDeMatieresDeMatiereGEP(std::uint32_t matiereGEP) {
  // Pairs being unique, the number of links is also the number of distinct subjects.
  return Compter([&](const std::function<bool()>& a) {
    return ParcourirRelationsDeMatiereGEP(matiereGEP, a);
  });
}

std::uint32_t NombreDeMatieresGEPDeMatiere(std::uint32_t matiere) {
  // Links are counted without looking up their GEP subjects, so one left behind by a GEP subject's
  // deletion counts too.
  return Compter(
      [&](const std::function<bool()>& a) { return ParcourirRelationsDeMatiere(matiere, a); });
}

bool SupprimerRelationCouranteParAction() {
  SupprimerRelationMatiereMatiereGEPCourante(false);
  // This false tells the walk to go on; it does not report a failed deletion.
  return false;
}

bool SupprimerRelationCouranteSansMatiereGEPParAction() {
  // Needs a current link, whose GEP number is read from the buffer before anything is deleted.
  if (!WinMatiereGEP::ExisteMatiereGEP(Unite().Tampon()->MatiereGEP))
    SupprimerRelationMatiereMatiereGEPCourante(false);
  return false;
}

bool AjouterMatiereGEPCouranteParAction(TListeNumeros& liste) {
  // Walks take actions without arguments, so the caller has to bind the list, which gathers one
  // number per call.
  Traces::InsererTrie(Unite().Tampon()->MatiereGEP, liste);
  return false;
}

void TraduireMatieresGEPRelationsMatiereMatiereGEP() {
  // A link names no other GEP subject than the one its place stands for: a
  // place the file holds no GEP subject at, its link goes.
  std::vector<std::uint32_t> liens;
  // The numbers are collected before any change, because the loop below deletes links and alters
  // MatiereGEP, a segment of both indexes, which would disturb a walk in progress.
  ParcourirRelationsMatiereMatiereGEP(0, [&liens] {
    liens.push_back(Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : liens) {
    if (!Unite().AllerA(n)) continue;
    R& r = *Unite().Tampon();
    // Turns a place in the file into the number of its copy: if the record at place 3 was copied
    // as number 57, the link now names 57. A second run would take 57 for a place, so this must
    // happen once per conversion.
    const std::uint32_t gep = UniteTable::CopieDans("MATIEREGEP", r.MatiereGEP, 0);
    if (gep == 0) {
      SupprimerRelationMatiereMatiereGEPCourante(false);
      Unite().NoterSuppressionAncienne();
      continue;
    }
    r.MatiereGEP = gep;
    Xi::Modifier(Unite().Handle());
  }
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationMatiereMatiereGEP
