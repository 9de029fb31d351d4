/*
 * Turns the subject-formation relations of the chosen formations into the rows of a services
 * display, and carries edits made on a row back to its relations. Construire walks the relations,
 * AjouterRelation starts a row for each or, with several formations, merges it into a matching
 * one, and CalculerClesDeTri sets the keys from which Ordonner fills the display order. All rows
 * live in one state behind Etat(), null before Construire and after Liberer. The change functions
 * write to the relations alone, so the rows stay as they were until Construire runs again.
 */
#include "forecast/ui/WinDetailMEF.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <tuple>

#include "model/forecast/WinServiceClassePrev.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinStructurePRV.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRelationsMatiereMEF.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "store/Comparai.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinDetailMEF {

namespace {

namespace RM = WinRelationMatiereMEF;
namespace RRM = WinRelationRelationsMatiereMEF;
using Traduction::Traduire;

// These keys are repeated in the Traduire calls below, odd spellings included ("MAxdoit",
// "Desctiver"), so a key is changed in both places or in neither. The %s of the last text is
// filled in by SupprimerLigne.
const Traduction::TTexte TextesDetail[] = {
    {"FicDetailMEFMatieresCommunes", "Matières communes"},
    {"ficDetailMEFLaDureeMAxdoitEtreSuperieureADureeMin",
     "La durée maximum doit être supérieure à la durée minimum."},
    {"ficDetailMEFConfirmezLaDesactivation",
     "Confirmez-vous la désactivation de tous les services ?"},
    {"ficDetailMEFConfirmezLActivation", "Confirmez-vous l'activation de tous les services ?"},
    {"FicDetailMEFVoulezVous", "Voulez-vous :"},
    {"FicDetailMEFActiverTousLesSerives", "activer tous les services"},
    {"FicDetailMEFDesctiverTousLesSerives", "désactiver tous les services"},
    {"FicDetailMefPrvVoulezVousSupprimer", "Voulez-vous supprimer ce service ?"},
    {"FicDetailMefPrvConfirmerSupprimer",
     "Ce service a été importé de %s. Voulez-vous vraiment le supprimer ?"},
};

// Sorting leaves the rows in place and rearranges only the indices in ordre: ordre[0] = 3 means
// that the fourth row made is displayed first.
struct TEtat {
  std::vector<TLigneDetailMEF> lignes;  // in the order they were made
  std::vector<std::size_t> ordre;       // display order
  std::vector<std::uint32_t> mefs;      // the formations shown
};

// A null pointer means that no rows are built. AjouterRelation, AjouterLignesMEF and Ordonner go
// through it without a test, because their callers run them only once it is set.
std::unique_ptr<TEtat>& Etat() {
  static std::unique_ptr<TEtat> etat;
  return etat;
}

const TBoutonsMessage OuiNon = BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo));

std::uint32_t RangMEFDansCodes(std::uint32_t mef) {
  void* h = WinMEF::Unite().Handle();
  return h && mef ? Xi::RangDe(h, mef, WinMEF::IndexCodes) : 0;
}

// The row of the current relation, before merging.
TLigneDetailMEF PreparerLigne() {
  // Reads the buffer of the current relation, so the caller must have made that relation current;
  // the walk in Construire does so.
  const TRelationMatiereMEF& r = *RM::Unite().Tampon();
  const std::uint32_t numero = RM::Unite().NumeroCourant();
  TLigneDetailMEF l;
  l.Matiere = r.Matiere;
  l.Nom = WinMatiere::Unite().Valeur(r.Matiere, &TMatiere::Libelle);
  l.Ponderation = r.Ponderation;
  l.Discipline = r.Discipline;
  l.Effectif = static_cast<std::int32_t>(r.Effectif);
  l.EffectifParGroupe = static_cast<std::int32_t>(r.EffectifParGroupe);
  l.DureeMinimum = r.DureeMinimum;
  l.DureeMaximum = r.DureeMaximum;
  l.DureeDedoublee = r.DureeDedoublee;
  l.DureeClasseEtablissement = r.DureeClasseEtablissement;
  l.DureeDedoubleeEtablissement = r.DureeDedoubleeEtablissement;
  l.DureeReduiteEtablissement = r.DureeReduiteEtablissement;
  l.ModaliteDElection = r.ModaliteDElection;
  l.Desactivee = r.Desactivee;
  l.CreationManuelle = r.CreationManuelle;
  l.Visible = AfficherInutilises() || !r.Desactivee;
  const std::uint32_t mere = RRM::Unite().Handle() ? RRM::MereDeLaRelationMatiereMEF(numero) : 0;
  // A relation recorded as its own mother counts as a mother or lone service, not as a
  // sub-service. For a true daughter, Relation holds the mother's number, which CalculerClesDeTri
  // later uses to find the mother's row: daughter 11 of mother 10 gets Relation 10, while 11
  // itself goes into Relations.
  if (mere != 0 && mere != numero) {
    l.EstSousService = true;
    l.Relation = mere;
  } else {
    l.ADesSousServices =
        RRM::Unite().Handle() && RRM::NombreDeFillesDeLaRelationMatiereMEF(numero) != 0;
    l.Relation = numero;
  }
  return l;
}

// The key of the merge search (the index of identical services).
auto CleFusion(const TLigneDetailMEF& l) {
  // Effectif and EffectifParGroupe are left out because a merge combines them, and the three
  // establishment durations because LigneReunissable decides when they matter.
  return std::make_tuple(l.Visible, l.Desactivee, l.Matiere, l.Discipline, l.Ponderation,
                         l.ModaliteDElection, l.EstSousService, l.DureeDedoublee, l.DureeMinimum,
                         l.DureeMaximum);
}

bool LigneReunissable(const TLigneDetailMEF& p, const TLigneDetailMEF& c) {
  if (CleFusion(p) != CleFusion(c)) return false;
  const bool memesEtab = p.DureeClasseEtablissement == c.DureeClasseEtablissement &&
                         p.DureeDedoubleeEtablissement == c.DureeDedoubleeEtablissement &&
                         p.DureeReduiteEtablissement == c.DureeReduiteEtablissement;
  // Between services with daughters the establishment durations are not compared, since
  // AjouterRelation goes on to compare the daughters themselves. For a lone service or a
  // sub-service all three must agree: 60/0/0 and 60/30/0 stay on two rows.
  return p.EstSousService ? memesEtab : (p.ADesSousServices || memesEtab);
}

// Stops a row from holding two relations of one formation. If formation A has identical services
// 11 and 12, and B has 21 and 22, then 21 joins 11, while 22 passes over that row and joins 12.
bool LigneContientLeMEF(const TLigneDetailMEF& l, std::uint32_t mef) {
  for (const std::uint32_t r : l.Relations)
    if (RM::MEFRelationMatiereMEF(r) == mef) return true;
  return false;
}

bool RelationsDejaReunies(std::uint32_t x, std::uint32_t y) {
  // Tells whether two mothers already share a row, which is the condition for their daughters to
  // share one. It depends on the mothers having been added before the daughters: a mother not yet
  // placed gives false, and the daughter gets a row of her own.
  if (RM::MEFRelationMatiereMEF(x) == RM::MEFRelationMatiereMEF(y)) return false;
  for (const TLigneDetailMEF& l : Etat()->lignes)
    if (std::binary_search(l.Relations.begin(), l.Relations.end(), x) &&
        std::binary_search(l.Relations.begin(), l.Relations.end(), y))
      return true;
  return false;
}

std::vector<TRelationMatiereMEF> Filles(std::uint32_t mere) {
  std::vector<TRelationMatiereMEF> filles;
  if (!RRM::Unite().Handle()) return filles;
  std::vector<std::uint32_t> numeros;
  RRM::ParcourirFillesDeLaRelationMatiereMEF(mere, [&] {
    numeros.push_back(RRM::Unite().Tampon()->RelationFille);
    return false;
  });
  // The records are read only after the walk, and a number without a record is dropped, so the
  // sizes compared in SousServicesIdentiques count existing daughters only.
  for (const std::uint32_t n : numeros)
    if (const TRelationMatiereMEF* f = RM::Unite().Vue().Si(n)) filles.push_back(*f);
  return filles;
}

bool RelationsEquivalentes(const TRelationMatiereMEF& a, const TRelationMatiereMEF& b) {
  // Discipline and head counts are not compared, so two mothers can share a row although their
  // daughters differ in discipline. Those daughters still keep separate rows, because CleFusion
  // does compare it.
  return a.Desactivee == b.Desactivee && a.Matiere == b.Matiere &&
         a.Ponderation == b.Ponderation && a.DureeMinimum == b.DureeMinimum &&
         a.DureeMaximum == b.DureeMaximum && a.DureeDedoublee == b.DureeDedoublee &&
         a.ModaliteDElection == b.ModaliteDElection &&
         a.DureeClasseEtablissement == b.DureeClasseEtablissement &&
         a.DureeDedoubleeEtablissement == b.DureeDedoubleeEtablissement &&
         a.DureeReduiteEtablissement == b.DureeReduiteEtablissement;
}

bool SousServicesIdentiques(std::uint32_t a, std::uint32_t b) {
  std::vector<TRelationMatiereMEF> fa = Filles(a), fb = Filles(b);
  if (fa.size() != fb.size()) return false;
  // Order does not matter but repetition does: each partner found is removed, so it serves once.
  // Durations {60, 60, 90} against {60, 90, 90} fail, because the second 60 finds no partner left.
  // Two empty sets are identical.
  while (!fa.empty()) {
    const auto partenaire = std::find_if(fb.begin(), fb.end(), [&](const TRelationMatiereMEF& f) {
      return RelationsEquivalentes(fa.front(), f);
    });
    if (partenaire == fb.end()) return false;
    fb.erase(partenaire);
    fa.erase(fa.begin());
  }
  return true;
}

void InsererRelation(TLigneDetailMEF& ligne, std::uint32_t relation) {
  auto& r = ligne.Relations;
  // Keeps the numbers ascending. The binary searches in RelationsDejaReunies, CalculerClesDeTri
  // and RangDeLaRelation need that order and would miss relations without it.
  r.insert(std::lower_bound(r.begin(), r.end(), relation), relation);
}

void AjouterRelation(std::uint32_t mef, bool plusieurs) {
  std::vector<TLigneDetailMEF>& lignes = Etat()->lignes;
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  TLigneDetailMEF p = PreparerLigne();
  if (plusieurs) {
    // The candidate rows in the order of the merge index: equal keys in the
    // order the rows were made.
    for (TLigneDetailMEF& c : lignes) {
      if (CleFusion(c) != CleFusion(p) || !LigneReunissable(p, c)) continue;
      if (LigneContientLeMEF(c, mef)) continue;
      bool fusion;
      // A sub-service can join only where its mother already joined. Other services need either no
      // daughters on both sides or matching sets of daughters.
      if (p.EstSousService)
        fusion = RelationsDejaReunies(c.Relation, p.Relation);
      else
        fusion = (!p.ADesSousServices && !c.ADesSousServices) ||
                 (p.ADesSousServices && c.ADesSousServices && !c.Relations.empty() &&
                  SousServicesIdentiques(relation, c.Relations.front()));
      // The first row that matches and lacks this formation decides alone: when it is refused, the
      // search ends and the relation gets a row of its own without later rows being tried.
      if (!fusion) break;
      // Rank 0 moves the row to the shared group. Head counts add up, 24 and 26 becoming 50, while
      // group sizes must agree: 12 and 15 leave EffectifsDifferents, and a later 12 differs from
      // that marker and so leaves it in place. The other fields, Relation among them, stay those
      // of the relation that started the row.
      c.RangMEF = 0;
      c.Effectif += p.Effectif;
      if (c.EffectifParGroupe != p.EffectifParGroupe) c.EffectifParGroupe = EffectifsDifferents;
      InsererRelation(c, relation);
      return;
    }
  }
  p.RangMEF = RangMEFDansCodes(mef);
  p.Relations = {relation};
  lignes.push_back(std::move(p));
}

void AjouterLignesMEF() {
  std::vector<TLigneDetailMEF>& lignes = Etat()->lignes;
  std::vector<std::uint32_t> rangs;
  // The ranks are collected before any heading is added, because growing lignes would invalidate a
  // loop running over it. Only ranks in use get a heading, so a formation whose services are all
  // shared gets none.
  for (const TLigneDetailMEF& l : lignes)
    if (std::find(rangs.begin(), rangs.end(), l.RangMEF) == rangs.end()) rangs.push_back(l.RangMEF);
  void* h = WinMEF::Unite().Handle();
  for (const std::uint32_t rang : rangs) {
    TLigneDetailMEF m;
    m.RangMEF = rang;
    m.Visible = true;
    m.CreationManuelle = true;
    if (rang > 0) {
      const std::uint32_t mef = Xi::NumeroAuRang(h, rang, WinMEF::IndexCodes);
      m.Nom = WinMEF::Unite().Valeur(mef, &TMEF::LibelleLong);
    } else {
      m.Nom = Traduire("FicDetailMEFMatieresCommunes");
      // The pair -1/-1 puts this heading ahead of the shared services. CalculerClesDeTri
      // recognises it and leaves it alone, whereas the other headings receive 0/0.
      m.CleTri = m.CleTri2 = -1;
    }
    lignes.push_back(std::move(m));
  }
}

void Ordonner() {
  TEtat& e = *Etat();
  e.ordre.resize(e.lignes.size());
  std::iota(e.ordre.begin(), e.ordre.end(), 0);
  std::stable_sort(e.ordre.begin(), e.ordre.end(), [&](std::size_t a, std::size_t b) {
    const TLigneDetailMEF &x = e.lignes[a], &y = e.lignes[b];
    // Visible rows come first because false sorts before true. Rank 0, the shared rows, then
    // precedes the formations, and rows equal on all four values keep the order in which they were
    // made.
    return std::make_tuple(!x.Visible, x.RangMEF, x.CleTri, x.CleTri2) <
           std::make_tuple(!y.Visible, y.RangMEF, y.CleTri, y.CleTri2);
  });
}

std::int32_t Borne(std::int64_t v) {
  // Keys are computed in 64 bits and brought into range here: 1000 * 3000000 + 5 becomes CleMax
  // instead of wrapping to a negative key that would sort first.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, CleMax));
}

std::string TexteDuree(std::uint32_t minutes) {
  return TCustomTime::DureeEnChaine(static_cast<std::int32_t>(minutes), false, false);
}

// Each relation of the row made current, then the action.
bool PourChaqueRelation(const TLigneDetailMEF& ligne, const std::function<bool()>& action) {
  bool change = false;
  // The action works on the current relation, so it runs only when the move to r succeeded. A
  // refusal on one relation does not stop the others, and true means that at least one was
  // changed.
  for (const std::uint32_t r : ligne.Relations)
    if (RM::Unite().Existe(r) && RM::Unite().AllerA(r) && action()) change = true;
  return change;
}

std::vector<std::uint32_t> NumerosFilles(std::uint32_t mere) {
  // The numbers are copied out before anything is changed, so callers can modify or delete
  // daughters without touching the links while they are being walked.
  std::vector<std::uint32_t> numeros;
  if (!RRM::Unite().Handle()) return numeros;
  RRM::ParcourirFillesDeLaRelationMatiereMEF(mere, [&] {
    numeros.push_back(RRM::Unite().Tampon()->RelationFille);
    return false;
  });
  return numeros;
}

// The current relation and its daughters take a state.
bool FixerActivationAvecFilles(std::uint32_t relation, bool desactivee) {
  bool change = false;
  std::vector<std::uint32_t> tous = NumerosFilles(relation);
  // Only relations in the other state are written, so the result is false when mother and
  // daughters already have the wanted one. Daughters take the state given, not the inverse of
  // their own.
  tous.insert(tous.begin(), relation);
  for (const std::uint32_t n : tous)
    if (RM::Unite().Existe(n) && RM::DesactiveeRelationMatiereMEF(n) != desactivee &&
        RM::ModifierDesactiveeRelationMatiereMEF(n, desactivee))
      change = true;
  return change;
}

bool SupprimerAvecFilles(std::uint32_t relation) {
  bool change = false;
  // Daughters go before their mother. She is looked up again afterwards, because a relation
  // recorded as its own mother is already gone by then.
  for (const std::uint32_t f : NumerosFilles(relation))
    if (RM::Unite().Existe(f) && RM::SupprimerRelationMatiereMEF(f, false)) change = true;
  if (RM::Unite().Existe(relation) && RM::SupprimerRelationMatiereMEF(relation, false))
    change = true;
  return change;
}

std::vector<std::uint32_t> RelationsDesMEF(const std::vector<std::uint32_t>& mefs) {
  std::vector<std::uint32_t> relations;
  if (!RM::Unite().Handle()) return relations;
  // Sub-services can be listed beside their mothers, so handling one entry may change or delete a
  // later one. That is why callers test each number again before using it.
  for (const std::uint32_t mef : mefs)
    RM::ParcourirRelationsMatiereMEFDuMEF(mef, [&] {
      relations.push_back(RM::Unite().NumeroCourant());
      return false;
    });
  return relations;
}

}  // namespace

std::uint8_t& TypeTriDetail() {
  static std::uint8_t type = ColActivation;
  return type;
}

bool ColonneMasquee(std::uint8_t colonne, std::uint8_t option) {
  // The option combines mask bits: 5 is MasquerPonderation with MasquerDureesGEP, which hides the
  // weighting and the three programme durations and leaves the modality shown. Columns outside
  // these five are never hidden.
  switch (colonne) {
    case ColPonderation: return (option & MasquerPonderation) != 0;
    case ColModalite: return (option & MasquerModalite) != 0;
    case ColDureeClasseGEP:
    case ColDureesMinMax:
    case ColDureeDedoubleeGEP: return (option & MasquerDureesGEP) != 0;
    default: return false;
  }
}

bool& AfficherInutilises() {
  static bool afficher = true;
  return afficher;
}

void Construire(const std::vector<std::uint32_t>& mefs) {
  // Replacing the state destroys the previous rows, so a pointer obtained from Ligne before this
  // call must not be used after it.
  Etat() = std::make_unique<TEtat>();
  auto& unite = WinMEF::Unite();
  if (unite.Handle() && RM::Unite().Handle()) {
    TGardePosition gardeMEF(unite), gardeRelations(RM::Unite());
    for (const std::uint32_t mef : mefs)
      if (unite.Existe(mef)) Etat()->mefs.push_back(mef);
    // Counted after unknown numbers are dropped: two numbers of which one has no record give a
    // single formation, hence no merging and no headings.
    const bool plusieurs = Etat()->mefs.size() > 1;
    for (const std::uint32_t mef : Etat()->mefs)
      RM::ParcourirRelationsMatiereMEFDuMEF(mef, [&] {
        AjouterRelation(mef, plusieurs);
        return false;
      });
    if (plusieurs) AjouterLignesMEF();
  }
  CalculerClesDeTri(TypeTriDetail());
}

void Liberer() { Etat().reset(); }

bool Existent() { return Etat() != nullptr; }

void CalculerClesDeTri(std::uint8_t type) {
  // Without rows the call returns before the type is recorded. To choose the sort ahead of
  // Construire, assign TypeTriDetail() directly.
  if (!Etat()) return;
  std::vector<TLigneDetailMEF>& lignes = Etat()->lignes;
  // The rank of each row by name.
  std::vector<std::size_t> parNom(lignes.size());
  std::iota(parNom.begin(), parNom.end(), 0);
  std::stable_sort(parNom.begin(), parNom.end(), [&](std::size_t a, std::size_t b) {
    return Comparai::ComparaisonString(&lignes[a].Nom, &lignes[b].Nom, sizeof(lignes[a].Nom)) < 0;
  });
  std::vector<std::int64_t> rangNom(lignes.size());
  // Ranks run from 1 and are unique, equal names being told apart by the order they were made.
  // Adding the rank to a key therefore orders rows by name where the column's values are equal.
  for (std::size_t r = 0; r < parNom.size(); ++r) rangNom[parNom[r]] = static_cast<std::int64_t>(r + 1);
  // The rank by modality then name.
  std::vector<std::size_t> parModalite(parNom);
  // Starting from the name order, the stable sort keeps it inside each modality. Names A, B, C
  // with modalities 3, 1, 1 become B, C, A, so A gets rank 3.
  std::stable_sort(parModalite.begin(), parModalite.end(), [&](std::size_t a, std::size_t b) {
    return lignes[a].ModaliteDElection < lignes[b].ModaliteDElection;
  });
  std::vector<std::int64_t> rangModalite(lignes.size());
  for (std::size_t r = 0; r < parModalite.size(); ++r)
    rangModalite[parModalite[r]] = static_cast<std::int64_t>(r + 1);
  void* disciplines = WinDiscipline::Unite().Handle();
  // Mothers and lone services first, so that each sub-service finds its
  // mother's key.
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    TLigneDetailMEF& l = lignes[i];
    if (l.EstSousService || (l.CleTri == -1 && l.CleTri2 == -1)) continue;
    if (l.Relations.empty()) {
      l.CleTri = l.CleTri2 = 0;
      continue;
    }
    // A mother's second key is 0. Her daughters later copy her first key and take a second key
    // from 1 up, which places her ahead of them.
    l.CleTri2 = 0;
    if (!AfficherInutilises() && l.Desactivee) {
      l.CleTri = 0x7FFFFFF5;
      continue;
    }
    const std::int64_t n = rangNom[i];
    const std::int64_t etab = std::int64_t{l.DureeClasseEtablissement} +
                              l.DureeDedoubleeEtablissement + l.DureeReduiteEtablissement;
    // Rows with nothing to sort on in the column, such as discipline 0 or a group size of 0, keep
    // this value and go to the end of their group.
    std::int64_t cle = CleMax;
    switch (type) {
      case ColActivation:
        // At name rank 7 an active service gets 7 and a switched-off one 1000007, so the active
        // ones lead.
        cle = n + 1000000 * std::int64_t{l.Desactivee};
        break;
      case ColMatiere:
        cle = n;
        break;
      case ColDiscipline:
        if (l.Discipline != 0 && disciplines)
          cle = 1000 * std::int64_t{Xi::RangDe(disciplines, l.Discipline,
                                               WinDiscipline::IndexLibelleNom)} +
                n;
        break;
      case ColEffectif:
        // One pupil weighs as much as 100 name ranks: 25 pupils at name rank 8 give 2508.
        cle = n + 100 * std::int64_t{l.Effectif};
        break;
      case ColPonderation:
        cle = 1000 * std::int64_t{WinPonderation::ValeurPonderation(l.Ponderation)} + n;
        break;
      case ColModalite:
        cle = rangModalite[i];
        break;
      case ColDureeClasseGEP:
        // Only a fixed duration has a whole-class part: 180 to 180 with DureeDedoublee 60 leaves
        // 120, which at name rank 3 gives 12003. The last test also keeps the unsigned subtraction
        // from wrapping.
        if (l.DureeMinimum == l.DureeMaximum && l.DureeMinimum > l.DureeDedoublee)
          cle = n + 100 * std::int64_t{l.DureeMaximum - l.DureeDedoublee};
        break;
      case ColDureesMinMax:
        // Rows without a range get the bare name rank rather than CleMax, so here they lead: a
        // fixed duration at name rank 9 gives 9, while a range from 120 at name rank 5, with
        // DureeDedoublee below 120, gives 120005.
        cle = l.DureeMinimum != l.DureeMaximum && l.DureeMinimum > l.DureeDedoublee
                  ? n + 1000 * std::int64_t{l.DureeMinimum}
                  : n;
        break;
      case ColDureeDedoubleeGEP:
        if (l.DureeMinimum == l.DureeMaximum && l.DureeDedoublee != 0)
          cle = n + 1000 * std::int64_t{l.DureeDedoublee};
        break;
      case ColDureeClasseEtab:
        cle = n + 1000 * std::int64_t{l.DureeClasseEtablissement};
        break;
      case ColDureeDedoubleeEtab:
        cle = n + 1000 * std::int64_t{l.DureeDedoubleeEtablissement};
        break;
      case ColDureeReduiteEtab:
        cle = n + 1000 * std::int64_t{l.DureeReduiteEtablissement};
        break;
      case ColEffectifParGroupe:
        // EffectifsDifferents takes part as the number 65535, so rows whose sizes disagree follow
        // the smaller, ordinary sizes.
        if (l.EffectifParGroupe != 0) cle = 1000 * std::int64_t{l.EffectifParGroupe} + n;
        break;
      case ColDureeEleve:
        cle = n + 1000 * etab;
        break;
      default:
        break;
    }
    l.CleTri = Borne(cle);
  }
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    TLigneDetailMEF& l = lignes[i];
    if (!l.EstSousService) continue;
    if (!AfficherInutilises() && l.Desactivee) {
      l.CleTri = 0x7FFFFFF5;
      l.CleTri2 = 0;
      continue;
    }
    // The mother's row: the one standing for her, or, when she was merged
    // into a row headed by another formation's relation, the row holding
    // her among its relations.
    const TLigneDetailMEF* mere = nullptr;
    for (const TLigneDetailMEF& m : lignes)
      if (!m.EstSousService && m.Relation == l.Relation && !m.Relations.empty()) {
        mere = &m;
        break;
      }
    if (!mere)
      for (const TLigneDetailMEF& m : lignes)
        if (!m.EstSousService &&
            std::binary_search(m.Relations.begin(), m.Relations.end(), l.Relation)) {
          mere = &m;
          break;
        }
    // A sub-service whose mother has no row goes to the end of its group. Daughters of one mother
    // are ordered by name whatever the sort column.
    l.CleTri = mere ? mere->CleTri : CleMax;
    l.CleTri2 = static_cast<std::int32_t>(rangNom[i]);
  }
  TypeTriDetail() = type;
  Ordonner();
}

void AppliquerVisibilite() {
  if (!Etat()) return;
  // Headings have subject 0 and stay visible even when every service under them is hidden. The
  // keys are redone as well, since the key of a switched-off row depends on this setting.
  for (TLigneDetailMEF& l : Etat()->lignes)
    l.Visible = l.Matiere == 0 || AfficherInutilises() || !l.Desactivee;
  CalculerClesDeTri(TypeTriDetail());
}

std::size_t NombreLignes() { return Etat() ? Etat()->lignes.size() : 0; }

std::size_t NombreLignesAffichees() {
  if (!Etat()) return 0;
  if (AfficherInutilises()) return Etat()->lignes.size();
  return static_cast<std::size_t>(
      std::count_if(Etat()->lignes.begin(), Etat()->lignes.end(),
                    [](const TLigneDetailMEF& l) { return l.Visible; }));
}

const TLigneDetailMEF* Ligne(std::size_t rang) {
  // Rank 1 reads ordre[0]. The pointer returned survives a new sort, though the row's rank may
  // change, and it ends with Construire or Liberer.
  if (!Etat() || rang == 0 || rang > Etat()->ordre.size()) return nullptr;
  return &Etat()->lignes[Etat()->ordre[rang - 1]];
}

std::size_t RangDeLaRelation(std::uint32_t relation) {
  // Hidden rows are searched too, so the rank returned can exceed NombreLignesAffichees().
  // Headings hold no relation and never match.
  for (std::size_t r = 1; r <= NombreLignes(); ++r) {
    const auto& rel = Ligne(r)->Relations;
    if (std::binary_search(rel.begin(), rel.end(), relation)) return r;
  }
  return 0;
}

std::string Texte(const TLigneDetailMEF& l, std::uint8_t colonne) {
  switch (colonne) {
    case ColMatiere:
      return l.Nom.str();
    case ColDiscipline: {
      // Blank for any number up to and including the default discipline, and for one without a
      // record. Otherwise the label is followed by the name in brackets when there is one.
      if (l.Discipline == 0 || WinDiscipline::NumeroDisciplineParDefaut() >= l.Discipline ||
          !WinDiscipline::Unite().Existe(l.Discipline))
        return {};
      std::string t = WinDiscipline::LibelleDiscipline(l.Discipline);
      const std::string nom = WinDiscipline::NomDiscipline(l.Discipline);
      if (!nom.empty()) {
        t += " (";
        t += nom;
        t += ")";
      }
      return t;
    }
    case ColEffectif:
      return IntToStr(l.Effectif);
    case ColEffectifParGroupe:
      if (l.EffectifParGroupe == 0) return "-";
      if (l.EffectifParGroupe == EffectifsDifferents) return "XX";
      return IntToStr(l.EffectifParGroupe);
    case ColPonderation:
      return WinPonderation::TextePonderation(l.Ponderation);
    case ColModalite: {
      static const char* const lettres[] = {"", "S", "O", "F", "N", "X"};
      // The bounds keep the index inside the table: a modality of 6 gives a blank instead of
      // reading past its end.
      return l.ModaliteDElection >= 1 && l.ModaliteDElection <= 5 ? lettres[l.ModaliteDElection]
                                                                   : "";
    }
    case ColDureeClasseGEP:
      return l.DureeMinimum == l.DureeMaximum && l.DureeDedoublee < l.DureeMinimum
                 ? TexteDuree(l.DureeMinimum - l.DureeDedoublee)
                 : std::string();
    case ColDureesMinMax: {
      if (l.DureeMinimum == l.DureeMaximum || l.DureeMinimum == 0) return {};
      std::string t = TexteDuree(l.DureeMinimum);
      t += "/";
      t += TexteDuree(l.DureeMaximum);
      return t;
    }
    case ColDureeDedoubleeGEP:
      return l.DureeMinimum == l.DureeMaximum && l.DureeDedoublee != 0 ? TexteDuree(l.DureeDedoublee)
                                                                       : std::string();
    case ColDureeClasseEtab:
      return l.DureeClasseEtablissement ? TexteDuree(l.DureeClasseEtablissement) : std::string();
    case ColDureeDedoubleeEtab:
      return l.DureeDedoubleeEtablissement ? TexteDuree(l.DureeDedoubleeEtablissement)
                                           : std::string();
    case ColDureeReduiteEtab:
      return l.DureeReduiteEtablissement ? TexteDuree(l.DureeReduiteEtablissement) : std::string();
    case ColDureeEleve: {
      const std::uint32_t s =
          l.DureeClasseEtablissement + l.DureeDedoubleeEtablissement + l.DureeReduiteEtablissement;
      return s ? TexteDuree(s) : std::string();
    }
    default:
      return {};
  }
}

bool BasculerActivation(const TLigneDetailMEF& ligne) {
  // A sub-service is refused here, because its state is switched through its mother.
  if (ligne.EstSousService || ligne.Relations.empty()) return false;
  bool change = false;
  // Each relation is inverted from its own present state and its daughters are set to the result:
  // an active mother with a switched-off daughter ends with both off.
  for (const std::uint32_t r : ligne.Relations)
    if (RM::Unite().Existe(r) &&
        FixerActivationAvecFilles(r, !RM::DesactiveeRelationMatiereMEF(r)))
      change = true;
  return change;
}

bool BasculerActivationDeTous(const std::vector<std::uint32_t>& mefs) {
  const std::vector<std::uint32_t> p = RelationsDesMEF(mefs);
  if (p.empty()) return false;
  const std::size_t actives = static_cast<std::size_t>(std::count_if(
      p.begin(), p.end(), [](std::uint32_t r) { return !RM::DesactiveeRelationMatiereMEF(r); }));
  const bool confirmer = WinParametreUtilisateur::Parametres().Confirmer;
  bool desactiver;
  // The count picks the question: of 10 relations, 10 active lead to switching off, 0 active to
  // switching on, and 4 active to asking which way to go.
  if (actives == p.size()) {
    desactiver = true;
    if (VclDialogue::AfficherMessage(confirmer, Traduire("ficDetailMEFConfirmezLaDesactivation"), " ",
                                     gmConfirmation, OuiNon) != mrYes)
      return false;
  } else if (actives != 0) {
    // Two choices: switch every service on (the first, preset) or off.
    std::string question = Traduire("FicDetailMEFVoulezVous");
    question += "\r\n- ";
    question += Traduire("FicDetailMEFActiverTousLesSerives");
    question += " (Oui)\r\n- ";
    question += Traduire("FicDetailMEFDesctiverTousLesSerives");
    question += " (Non)";
    // Passes true in place of the confirmations preference, because the answer itself decides the
    // state to set.
    const std::int32_t r = VclDialogue::AfficherMessage(
        true, question, " ", gmConfirmation,
        BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo) | (1u << mdbCancel)));
    // No is a real choice in this question, so only an answer other than Yes or No abandons the
    // change.
    if (r != mrYes && r != mrNo) return false;
    desactiver = r == mrNo;
  } else {
    desactiver = false;
    if (VclDialogue::AfficherMessage(confirmer, Traduire("ficDetailMEFConfirmezLActivation"), " ",
                                     gmConfirmation, OuiNon) != mrYes)
      return false;
  }
  bool change = false;
  // Relations without a mother go first and bring their daughters along. Both passes compare the
  // present state before writing, so a relation already switched is not written again.
  for (const std::uint32_t r : p)
    if (RM::Unite().Existe(r) && RRM::MereDeLaRelationMatiereMEF(r) == 0 &&
        FixerActivationAvecFilles(r, desactiver))
      change = true;
  // Daughters listed on their own follow their mother above; a relation that
  // is its own mother was done with hers.
  for (const std::uint32_t r : p)
    if (RM::Unite().Existe(r) && RM::DesactiveeRelationMatiereMEF(r) != desactiver &&
        RM::ModifierDesactiveeRelationMatiereMEF(r, desactiver))
      change = true;
  return change;
}

bool CreerSousServices(const TLigneDetailMEF& ligne) {
  if (ligne.EstSousService || ligne.Desactivee || ligne.Relations.empty()) return false;
  bool change = false;
  for (const std::uint32_t r : ligne.Relations) {
    if (!RM::Unite().Existe(r) || !RM::Unite().AllerA(r)) continue;
    // The count is taken once, before anything is created; taken inside the loop, it would see the
    // first new daughter. A relation without daughters thus ends with two, and one with two ends
    // with three.
    const int n = RM::EstRelationMatiereMEFCouranteSeule() ? 2 : 1;
    for (int i = 0; i < n; ++i) {
      // Creation works on the current relation and may leave another one current, so the mother is
      // made current again before each daughter.
      RM::Unite().AllerA(r);
      if (RM::CreerFilleRelationMatiereMEFCourante()) change = true;
    }
  }
  return change;
}

bool SupprimerLigne(const TLigneDetailMEF& ligne) {
  if (ligne.Relations.empty()) return false;
  std::string question;
  // One question covers all the relations of the row. CreationManuelle is not part of the merge
  // key, so on a shared row it is the flag of the relation that started it.
  if (ligne.CreationManuelle)
    question = Traduire("FicDetailMefPrvVoulezVousSupprimer");
  else
    question = Format(Traduire("FicDetailMefPrvConfirmerSupprimer"), std::string("GEP"));
  if (VclDialogue::AfficherMessage(true, question, "", gmConfirmation, OuiNon) != mrYes)
    return false;
  bool change = false;
  for (const std::uint32_t r : ligne.Relations)
    if (SupprimerAvecFilles(r)) change = true;
  return change;
}

bool SupprimerInutilises(const std::vector<std::uint32_t>& mefs) {
  bool change = false;
  // No question is asked here. Daughters of a switched-off mother go with her whatever their own
  // state, and the existence test skips those already removed when their own turn comes.
  for (const std::uint32_t r : RelationsDesMEF(mefs))
    if (RM::Unite().Existe(r) && RM::DesactiveeRelationMatiereMEF(r) &&
        SupprimerAvecFilles(r))
      change = true;
  return change;
}

std::size_t AjouterMatiere(std::uint32_t matiere, const std::vector<std::uint32_t>& mefs) {
  std::size_t faites = 0;
  for (const std::uint32_t mef : mefs) {
    if (!WinMEF::Unite().Existe(mef) || !RM::CreerRelationMatiereMEF(0, matiere, mef, false))
      continue;
    // The number is kept because the later steps may move to other records; each of them first
    // makes the new relation current again.
    const std::uint32_t relation = RM::Unite().NumeroCourant();
    TRelationMatiereMEF& r = *RM::Unite().Tampon();
    // The buffer is filled first and then written by Xi::Modifier. The duration is in minutes, 60
    // being the one hour.
    r.DureeClasseEtablissement = 60;
    r.CreationManuelle = true;
    Xi::Modifier(RM::Unite().Handle());
    // The new service takes its place in the forecast: the structure of its
    // level, the services of the formation's classes and planned classes.
    const std::uint32_t niveau = WinMEF::Unite().Vue()[mef].Niveau;
    // A formation without a level skips the structure only; its classes are still handled. The
    // relation counts as made whatever these attachments yield.
    if (niveau != 0 && RM::Unite().AllerA(relation))
      WinStructurePRV::RattacherRelationMatiereMEFCouranteAStructurePRV(0);
    if (RM::Unite().AllerA(relation)) WinServicePrev::AjouterRelationMatiereMEFCouranteAuxClassesDuMEF();
    if (RM::Unite().AllerA(relation)) WinServiceClassePrev::AjouterRelationMatiereMEFCouranteAuxClassesPrev();
    ++faites;
  }
  return faites;
}

bool ModifierValeur(const TLigneDetailMEF& ligne, TValeurDetail valeur, std::uint32_t v) {
  if (ligne.Relations.empty()) return false;
  // A shared row shows the sum of its formations' head counts, and writing that one number to each
  // relation would multiply it: 50 shown for 24 and 26 would become 50 in both, 100 in all.
  if (valeur == TValeurDetail::Effectif && ligne.RangMEF == 0) return false;
  return PourChaqueRelation(ligne, [&] {
    switch (valeur) {
      case TValeurDetail::Matiere:
        return RM::ModifierMatiereRelationMatiereMEFCourante(v);
      case TValeurDetail::Discipline:
        return RM::ModifierDisciplineRelationMatiereMEFCourante(v);
      case TValeurDetail::Effectif:
        return RM::ModifierEffectifRelationMatiereMEFCourante(v);
      case TValeurDetail::EffectifParGroupe:
        return RM::ModifierEffectifParGroupeRelationMatiereMEFCourante(v);
      case TValeurDetail::Ponderation:
        return RM::ModifierPonderationRelationMatiereMEFCourante(v);
      case TValeurDetail::Modalite:
        return RM::ModifierModaliteDElectionRelationMatiereMEFCourante(
            static_cast<std::uint8_t>(v));
      case TValeurDetail::DureeClasseGEP:
        return RM::ModifierDureeClasseRelationMatiereMEFCourante(v);
      case TValeurDetail::DureeDedoubleeGEP:
        return RM::ModifierDureeDedoubleeEtAjusterRelationMatiereMEFCourante(v);
      case TValeurDetail::DureeClasseEtab:
        return RM::ModifierDureeClasseEtablissementRelationMatiereMEFCourante(v);
      case TValeurDetail::DureeDedoubleeEtab:
        return RM::ModifierDureeDedoubleeEtablissementRelationMatiereMEFCourante(v);
      case TValeurDetail::DureeReduiteEtab:
        return RM::ModifierDureeReduiteEtablissementRelationMatiereMEFCourante(v);
    }
    return false;
  });
}

bool ModifierDureesMinMax(const TLigneDetailMEF& ligne, std::uint32_t minimum,
                          std::uint32_t maximum) {
  if (ligne.Relations.empty() || minimum == 0 || maximum == 0) return false;
  // Equal bounds are accepted and make a fixed duration: 120 and 120 pass, while 120 and 90 are
  // refused with the message. A 0 was refused above without one.
  if (maximum < minimum) {
    // Told whatever the confirmations preference: the entry is refused.
    VclDialogue::AfficherMessage(true, Traduire("ficDetailMEFLaDureeMAxdoitEtreSuperieureADureeMin"),
                                 " ", gmInformation, BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  return PourChaqueRelation(
      ligne, [&] { return RM::ModifierDureesRelationMatiereMEFCourante(minimum, maximum); });
}

void Initialiser() { Traduction::AjouterTextes(TextesDetail); }

void Finaliser() {
  Liberer();
  // The sort type and the filter are static variables that outlive the rows, so they are put back
  // to their starting values; otherwise the last choices would carry over to the next use.
  TypeTriDetail() = ColActivation;
  AfficherInutilises() = true;
}

}  // namespace zem::WinDetailMEF
