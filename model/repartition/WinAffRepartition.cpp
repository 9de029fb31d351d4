/*
 * Holds the model of the services to distribute among teachers: the grid's lines, the changes made
 * to selected services, the writing of the result into the courses, and the texts and rows for
 * choosing a teacher. Services form families, a head (EstPere) and the children that name it in
 * ServicePere. TGrille::Reconstruire(true) reads them into lines, while the editing functions
 * write only to the store, so the lines show a change after the next full reading.
 * AppliquerRepartition then carries the teachers given to the heads into the courses, service by
 * service. Most functions work on the current record of a shared table, hence the position guards
 * and repeated AllerA calls.
 */
#include "model/repartition/WinAffRepartition.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "model/repartition/WinCalRepartition.h"
#include "model/services/WinRelationProfMatiere.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/services/WinRelationServiceRepartCours.h"
#include "model/services/WinRelationServicesRepartition.h"
#include "model/repartition/WinServiceRepartitionCours.h"
#include "model/repartition/WinServiceRepartitionConstruction.h"
#include "model/repartition/WinServiceRepartitionFamilles.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/RangsIndex.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::WinAffRepartition {

namespace {

namespace SR = WinServiceRepartition;
namespace RK = WinRelationServiceRepartCours;
namespace RC = WinRelationServiceRepartClasse;
namespace RF = WinRelationServicesRepartition;
using Traduction::Traduire;

// As the largest key, it sends the lines that have nothing in the sorted column to the end.
constexpr std::int32_t SansValeur = std::numeric_limits<std::int32_t>::max();

const Traduction::TTexte TextesWinAffRepartition[] = {
    {"WinAffRepartitionRefusApplication",
     "Les cours des services suivants n'ont pas pu recevoir leur professeur ; ces services et leurs cours "
     "sont restés tels qu'ils étaient :"},
    {"WinAffRepartitionPlusieursMatieres", "Plusieurs matières"},
    {"FicAffRepartitionParProfesseurParProfcePasDeProfPourMatiere",
     "Aucun professeur n'enseigne cette matière"},
    {"FicAffRepartitionParProfesseurParProfcePasDeProfPourNiveau",
     "Aucun professeur n'enseigne à ce niveau"},
    {"FicAffRepartitionParProfesseurParProfcePasDeProfPourDiscipline",
     "Aucun professeur de la discipline"},
    {"FicAffRepartitionParProfesseurParProfceProfAutoIncompatible",
     "Le professeur ne peut pas enseigner deux matières dans une classe"},
    {"FicAffRepartitionParProfesseurParProfceProfsIncompatibles",
     "Un professeur incompatible enseigne déjà dans la classe"},
    {"FicAffRepartitionParProfesseurParProfceMemeProfPourCoursComplexe",
     "Le professeur a déjà un autre service de ce cours"},
    {"FicAffRepartitionParProfesseurParProfceIncompatibiliteIndispProfs",
     "Pas de créneau commun avec l'autre professeur du cours"},
    {"FicAffRepartitionParProfesseurParProfceHSMaxProfAtteint",
     "Maximum d'heures supplémentaires atteint"},
    {"FicAffRepartitionParProfesseurMaxClasseAtteintPourNiveau",
     "Nombre maximum de classes atteint pour le niveau"},
    {"FicAffRepartitionParProfesseurTotalHeures", "Total : "},
    {"FicAffRepartitionParProfesseurApport", "Apport : "},
    {"FicAffRepartitionParProfesseurEcart", "Écart : "},
    {"WinAffRepartitionAucun", "Aucun"},
    {"FicLstSelectionServiceDestination", "Services à attribuer au professeur choisi"},
    {"FicLstSelectionDiscipline", "Discipline : "},
    {"FicLstSelectionAucune", "aucune"},
    {"FiclstSelectionApport", "Apport"},
    {"FicLstSelectionBesoins", "Besoins : "},
    {"FicLstSelectionDejaConsomme", "Déjà consommé : "},
    {"FicLstSelectionMatiere", "Matière : "},
    {"FicLstSelectionMatieres", "Matières : plusieurs"},
    {"FicAffRepartitionParProfesseurVerrouSansSouhaite",
     "Ces services n'ont ni professeur proposé ni professeur souhaité : ils ne sont pas "
     "verrouillés."},
};

// Both tables are filled by Reconstruire(true) together with the ranks stored in the lines, and
// from the same indexes, so that a line's rank leads back to the right record. Until then they are
// empty and the texts drawn from them are empty too.
std::vector<std::uint32_t> rangsProfesseurs_;  // rank - 1 -> teacher
std::vector<std::uint32_t> rangsClasses_;      // rank - 1 -> class

// Writes the current service's buffer back to the store, so the caller must have reached the
// service and changed its Tampon first. The network table, when there is one, is told of the
// record only after the write has succeeded.
void Reecrire() {
  if (Xi::Modifier(SR::Unite().Handle()))
    if (TNetXi* t = SR::Unite().TableXi()) t->EcrireModification(1, SR::Unite().Tampon()->Position);
}

// Number 0, the default teacher and the undesignated teacher all stand for nobody; a service held
// by one of them must not count as given.
bool EstProfesseurReel(std::uint32_t p) {
  return p != 0 && p != WinProfesseur::NumeroProfesseurParDefaut() &&
         p != WinProfesseur::NumeroProfesseurNonDesigne();
}

}  // namespace

// Ranks start at 1, which leaves 0 free for "no rank". An index that yields 7, 3, 9 gives 7 rank
// 1, 3 rank 2 and 9 rank 3.
std::map<std::uint32_t, std::uint32_t> Rangs(TUniteTable& unite, std::uint32_t index) {
  std::map<std::uint32_t, std::uint32_t> r;
  std::uint32_t rang = 0;
  for (const std::uint32_t n : unite.NumerosDansLOrdre(index)) r[n] = ++rang;
  return r;
}

// The names follow the same order as LargeursGrille, entry by entry; a column added to one has to
// be added at the same place in the other.
const char* const NomsColonnes[9] = {"ColonneVide",        "ColCodeDiscipline",  "ColServiceFacultatif",
                                     "ColDureeService",    "ColLibelleMatiere",  "ColNomClasse",
                                     "ColNomProfSouhaite", "ColNomProfAffecte",  "ColServiceVerrouille"};

// Turns the value of the sorted column into one ascending number. Ranks stand in for names, so
// sorting the numbers sorts the names. Values are worked out in 64 bits and checked against the
// 32-bit limit before they are narrowed.
std::int32_t CleDeTri(const TLigne& l, std::int32_t colonne) {
  std::int64_t v = 0;
  switch (colonne) {
    case ColonneVide:
    case ColCodeDiscipline: v = l.RangDiscipline; break;
    // The 0 given to lines without a teacher of the discipline is replaced below by SansValeur, so
    // those lines go last.
    case ColServiceFacultatif: v = l.SansProfDeLaDiscipline ? 0 : 1; break;
    case ColDureeService: v = l.Duree; break;
    case ColLibelleMatiere: v = l.RangMatiere; break;
    case ColNomClasse:
      if (!l.ClassesLigne.empty()) {
        // The first class weighs a thousand times more than the others: ranks 2, 5, 7 give 2012,
        // between 2000 for class 2 alone and 3000 for class 3 alone. Lines with the same first
        // class stay together as long as the other ranks add up to less than 1000.
        v = static_cast<std::int64_t>(l.ClassesLigne.front()) * 1000;
        for (std::size_t i = 1; i < l.ClassesLigne.size(); ++i) v += l.ClassesLigne[i];
      }
      break;
    case ColNomProfSouhaite: v = l.RangProfesseurSouhaite; break;
    case ColNomProfAffecte: v = l.RangProfesseurPropose; break;
    case ColServiceVerrouille: v = l.EtatService; break;
    default: v = 0; break;
  }
  // Lines without the value come last.
  if (v <= 0 || v > SansValeur) return SansValeur;
  return static_cast<std::int32_t>(v);
}

// With remplir, the lines are read again from the store; without it, only sort values, cumulative
// lines and order are redone, and the open or closed state of each group is kept.
void TGrille::Reconstruire(bool remplir) {
  // Cumulative lines are worked out again below. They are marked EstPere, so old ones left in
  // place would be added to the new totals as if they were heads.
  std::erase_if(lignes_, [](const TLigne& l) { return l.EstCumul(); });
  if (remplir) {
    lignes_.clear();
    const TRangsIndex profs(WinProfesseur::Unite(), WinProfesseur::IndexNoms);
    const TRangsIndex classes(WinClasse::Unite(), WinClasse::IndexNom);
    const TRangsIndex matieres(WinMatiere::Unite(), WinMatiere::IndexLibelleCode);
    const TRangsIndex disciplines(WinDiscipline::Unite(), WinDiscipline::IndexNom);
    rangsProfesseurs_ = WinProfesseur::Unite().NumerosDansLOrdre(WinProfesseur::IndexNoms);
    rangsClasses_ = WinClasse::Unite().NumerosDansLOrdre(WinClasse::IndexNom);
    const std::uint32_t defaut = WinDiscipline::NumeroDisciplineParDefaut();
    TGardePosition garde(SR::Unite());
    SR::Unite().Parcourir(SR::IndexGroupe, [&] {
      const std::uint32_t n = SR::Unite().NumeroCourant();
      const TServiceRepartition& s = *SR::Unite().Tampon();
      TLigne l;
      l.Duree = TCustomTime::CentiemesEnMinutes(s.DureeService);
      l.Matiere = s.Matiere;
      l.RangMatiere = matieres.RangDepuisUn(s.Matiere);
      // The default discipline is shown as none: its rank becomes 0, which CleDeTri sends to the
      // end.
      l.Discipline = s.Discipline == defaut ? 0 : s.Discipline;
      l.RangDiscipline = l.Discipline == 0 ? 0 : disciplines.RangDepuisUn(s.Discipline);
      // A head carries its own number here, so that it shares one family number with its children;
      // Ordonner and BasculerGroupe depend on it.
      l.NumeroServicePere = s.EstPere ? n : s.ServicePere;
      l.RangProfesseurPropose = profs.RangDepuisUn(s.Professeur);
      l.RangProfesseurSouhaite =
          s.ProfInitial != 0 && s.IndiceProfInitial == 0 ? profs.RangDepuisUn(s.ProfInitial) : 0;
      l.EstPere = s.EstPere;
      l.EtatService = s.EtatService;
      l.CauseEchec = s.CauseEchec;
      l.Service = n;
      l.SansProfDeLaDiscipline = !s.ProfDeLaDiscipline;
      // Heads are shown at once, children only when the whole grid is open. A full reading thus
      // replaces the state of groups opened one by one.
      l.Visible = s.EstPere || LignesDeployees;
      l.Deploye = LignesDeployees;
      // The ranks are inserted in ascending order, so the front one is the first class by name, as
      // CleDeTri expects. Classes without a rank are left out.
      for (std::uint32_t k : RC::ClassesDuService(n))
        if (const std::uint32_t r = classes.RangDepuisUn(k))
          l.ClassesLigne.insert(std::lower_bound(l.ClassesLigne.begin(), l.ClassesLigne.end(), r), r);
      lignes_.push_back(std::move(l));
      return false;
    });
  }
  // A head's sort value goes to its children.
  std::map<std::uint32_t, std::int32_t> cles;
  // All heads are handled before any child, since a child may stand before its head in the lines.
  // A child whose head is not among the lines gets SansValeur.
  for (TLigne& l : lignes_)
    if (l.EstPere) cles[l.Service] = l.CleTri = CleDeTri(l, ColonneTriRegroupement);
  for (TLigne& l : lignes_)
    if (!l.EstPere) l.CleTri = cles.count(l.NumeroServicePere) ? cles[l.NumeroServicePere] : SansValeur;
  // One cumulative line is made per sort value. It starts as a copy of the first head with that
  // value and receives the time of the next ones: heads of 60 and 90 minutes give 150. Children
  // are not added, their time being inside their head's.
  if (AfficherLignesCumul) {
    std::map<std::int32_t, std::size_t> cumuls;
    // The count is fixed before the loop: the cumulative lines are appended to the same vector and
    // must not be visited as heads.
    const std::size_t n = lignes_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!lignes_[i].EstPere) continue;
      const auto it = cumuls.find(lignes_[i].CleTri);
      if (it != cumuls.end()) {
        lignes_[it->second].Duree += lignes_[i].Duree;
        continue;
      }
      // The copy keeps the ranks of the first head, from which TexteTotauxLigneCumul finds the
      // teacher. Family number 0 then places the line before the heads of its group.
      TLigne c = lignes_[i];
      c.Service = 0;
      c.NumeroServicePere = 0;
      c.EstPere = true;
      c.Visible = true;
      // The map stores an index and not a pointer, because push_back may move the lines. The size
      // before the insertion is the new line's index.
      cumuls[c.CleTri] = lignes_.size();
      lignes_.push_back(std::move(c));
    }
  }
  Ordonner();
}

// The grid's order: shown lines first, then by sort value, family, head
// before children (a cumulative line before its group's heads).
void TGrille::Ordonner() {
  // Each test decides only when the fields before it are equal. In the last one true is greater
  // than false, which puts the head before its children.
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TLigne& a, const TLigne& b) {
    if (a.Visible != b.Visible) return a.Visible;
    if (a.CleTri != b.CleTri) return a.CleTri < b.CleTri;
    if (a.NumeroServicePere != b.NumeroServicePere) return a.NumeroServicePere < b.NumeroServicePere;
    return a.EstPere > b.EstPere;
  });
}

// Since Ordonner places the shown lines first, this is also the index of the first hidden line.
std::int32_t TGrille::NombreVisibles() const {
  return static_cast<std::int32_t>(
      std::count_if(lignes_.begin(), lignes_.end(), [](const TLigne& l) { return l.Visible; }));
}

// Cumulative lines carry service 0, so 0 is refused; otherwise it would return one of them. The
// pointer holds only until the lines are sorted or rebuilt.
const TLigne* TGrille::LigneDuService(std::uint32_t service) const {
  for (const TLigne& l : lignes_)
    if (l.Service == service && service != 0) return &l;
  return nullptr;
}

// Opens or closes one family. Only a head without a single subject (Matiere 0) reacts.
// Reconstruire(false) must follow, because visibility comes first in the sort, and it must not
// read the store again, which would reset the flags just changed.
void TGrille::BasculerGroupe(std::uint32_t service) {
  for (TLigne& l : lignes_)
    if (l.Service == service && l.EstPere && l.Matiere == 0) {
      l.Deploye = !l.Deploye;
      for (TLigne& f : lignes_)
        if (!f.EstPere && f.NumeroServicePere == service) f.Visible = l.Deploye;
    }
  Reconstruire(false);
}

// The general switch prevails over the groups opened or closed one by one: heads take the new
// state and children are shown or hidden with it. Cumulative lines count as heads here and remain
// visible.
void TGrille::BasculerDeploiement() {
  LignesDeployees = !LignesDeployees;
  for (TLigne& l : lignes_) {
    if (l.EstPere)
      l.Deploye = LignesDeployees;
    else
      l.Visible = LignesDeployees;
  }
  Reconstruire(false);
}

// Tells which actions suit the selection. It is complete when each selected child has its head
// selected too: head A with one of its children is complete, and a child of B added without B
// makes it incomplete.
TEtatSelection EtatSelection(const std::vector<std::uint32_t>& services) {
  TEtatSelection e;
  std::set<std::uint32_t> choisis(services.begin(), services.end());
  std::int32_t tetes = 0;
  bool complete = true;
  std::uint32_t fils = 0, cours = 0;
  TGardePosition garde(SR::Unite());
  for (std::uint32_t s : services) {
    if (!SR::Unite().AllerA(s)) continue;
    const TServiceRepartition& x = *SR::Unite().Tampon();
    if (x.EstPere) {
      ++tetes;
      fils = x.NombreDeFils;
      cours = RK::NombreDeCoursDuService(s);
    } else if (!choisis.count(x.ServicePere)) {
      complete = false;
    }
  }
  e.Regrouper = tetes >= 2 && complete;
  // The numbers of children and courses are those of the last head met, so they mean something
  // only when there is exactly one head. It must have at least two children or two courses to be
  // split.
  e.Repartir = tetes == 1 && complete && (fils > 1 || cours > 1);
  // Taking out of a group concerns children alone: one head in the selection rules it out.
  e.Enlever = !services.empty() && tetes == 0;
  return e;
}

std::string TexteProfesseurRang(std::uint32_t rang) {
  if (rang == 0 || rang > rangsProfesseurs_.size()) return {};
  return WinProfesseur::LibelleProfesseur(rangsProfesseurs_[rang - 1], 3);
}

std::string TexteClasses(const TLigne& ligne) {
  std::string t;
  for (std::uint32_t r : ligne.ClassesLigne) {
    if (r == 0 || r > rangsClasses_.size()) continue;
    if (!t.empty()) t += ", ";
    t += WinClasse::Unite().Valeur(rangsClasses_[r - 1], &TClasse::Nom);
  }
  return t;
}

// The total is written in each case; what the teacher brings and the gap are added only when the
// grid is sorted by a teacher column. With 1080 minutes of service, less 60 and 120, he brings
// 900; against a total of 840 the gap is +60.
std::string TexteTotauxLigneCumul(const TLigne& ligne) {
  const bool decimal = false;
  std::string t = Traduire("FicAffRepartitionParProfesseurTotalHeures");
  t += TCustomTime::DureeEnChaine(ligne.Duree, false, decimal);
  const std::uint32_t rang = ColonneTriRegroupement == ColNomProfSouhaite ? ligne.RangProfesseurSouhaite
                             : ColonneTriRegroupement == ColNomProfAffecte ? ligne.RangProfesseurPropose
                                                                           : 0;
  if (rang == 0 || rang > rangsProfesseurs_.size()) return t;
  TProfesseur p{};
  if (!WinProfesseur::Unite().CopierArticle(rangsProfesseurs_[rang - 1], &p)) return t;
  TGardePosition garde(WinProfesseur::Unite());
  // AHEProfesseurCourant and DechargeProfesseurCourant read the current teacher, so the table must
  // be on him before they are called; the copy in p is not enough.
  WinProfesseur::Unite().AllerA(rangsProfesseurs_[rang - 1]);
  const std::int32_t apport = std::max<std::int32_t>(
      0, p.QuotiteService - WinProfesseur::AHEProfesseurCourant() - WinProfesseur::DechargeProfesseurCourant());
  t += "   ";
  t += Traduire("FicAffRepartitionParProfesseurApport");
  t += TCustomTime::DureeEnChaine(apport, false, decimal);
  if (apport != ligne.Duree) {
    t += "   ";
    t += Traduire("FicAffRepartitionParProfesseurEcart");
    // Plus means that the teacher still has time to give, minus that the services exceed what he
    // brings.
    t += apport > ligne.Duree ? "+" : "-";
    t += TCustomTime::DureeEnChaine(std::abs(apport - ligne.Duree), false, decimal);
  }
  return t;
}

// Causes are numbered from 1 in the order of this table, so an entry moved in it changes the
// message of a code. Zero and values above 9 give an empty text.
std::string TexteCauseEchec(std::uint8_t cause) {
  static const char* const cles[] = {
      "FicAffRepartitionParProfesseurParProfcePasDeProfPourMatiere",
      "FicAffRepartitionParProfesseurParProfcePasDeProfPourNiveau",
      "FicAffRepartitionParProfesseurParProfcePasDeProfPourDiscipline",
      "FicAffRepartitionParProfesseurParProfceProfAutoIncompatible",
      "FicAffRepartitionParProfesseurParProfceProfsIncompatibles",
      "FicAffRepartitionParProfesseurParProfceMemeProfPourCoursComplexe",
      "FicAffRepartitionParProfesseurParProfceIncompatibiliteIndispProfs",
      "FicAffRepartitionParProfesseurParProfceHSMaxProfAtteint",
      "FicAffRepartitionParProfesseurMaxClasseAtteintPourNiveau"};
  if (cause < 1 || cause > 9) return {};
  return Traduire(cles[cause - 1]);
}

// Switches the lock of the selected heads: given becomes locked, locked becomes given, and not
// given becomes locked to the wished teacher. Switched twice, a service that was not given
// therefore ends as given to him. Children and other states are left alone. The text returned is
// empty unless a service was refused.
std::string VerrouillerServices(const std::vector<std::uint32_t>& services) {
  TGardePosition garde(SR::Unite());
  std::string refuses;
  for (std::uint32_t s : services) {
    if (!SR::Unite().AllerA(s)) continue;
    TServiceRepartition& x = *SR::Unite().Tampon();
    if (!x.EstPere) continue;
    switch (x.EtatService) {
      case SR::NonAttribue:
        // Locked to nobody, it would count as given: refused.
        if (!EstProfesseurReel(x.ProfInitial)) {
          if (!refuses.empty()) refuses += ", ";
          refuses += std::to_string(x.Ident);
          // Inside the switch, continue goes on to the next service, so nothing is written for a
          // refused one.
          continue;
        }
        x.EtatService = SR::VerrouilleRepart;
        x.Professeur = x.ProfInitial;
        break;
      case SR::Attribue: x.EtatService = SR::VerrouilleRepart; break;
      case SR::VerrouilleRepart: x.EtatService = SR::Attribue; break;
      default: continue;
    }
    Reecrire();
  }
  if (refuses.empty()) return {};
  return Traduire("FicAffRepartitionParProfesseurVerrouSansSouhaite");
}

// With propose, the teacher is given to the head and its children, which become locked; without
// it, he is only noted as the head's wish. Selected children are ignored, since they follow their
// head.
void AffecterProfesseurAuxServices(const std::vector<std::uint32_t>& services,
                                   std::uint32_t professeur, bool propose) {
  TGardePosition garde(SR::Unite());
  const bool reel = EstProfesseurReel(professeur);
  // Works on the current service. A real teacher replaces the wish and locks the service; nobody
  // makes it not given again but leaves the wish in place. The cause of an earlier failure is
  // cleared in both cases.
  auto proposer = [&] {
    TServiceRepartition& x = *SR::Unite().Tampon();
    if (reel) {
      x.ProfInitial = 0;
      x.IndiceProfInitial = 0;
      x.Professeur = professeur;
      x.EtatService = SR::VerrouilleRepart;
    } else {
      x.Professeur = 0;
      x.EtatService = SR::NonAttribue;
    }
    x.CauseEchec = 0;
    Reecrire();
  };
  for (std::uint32_t s : services) {
    if (!SR::Unite().AllerA(s) || !SR::Unite().Tampon()->EstPere) continue;
    if (propose) {
      proposer();
      // The children are listed first and changed afterwards, because the walk and the changes use
      // the same table and its current record.
      std::vector<std::uint32_t> fils;
      RF::ParcourirFilsDuService(s, [&] {
        fils.push_back(SR::Unite().NumeroCourant());
        return false;
      });
      for (std::uint32_t f : fils)
        if (SR::Unite().AllerA(f)) proposer();
    } else {
      TServiceRepartition& x = *SR::Unite().Tampon();
      x.ProfInitial = reel ? professeur : 0;
      x.IndiceProfInitial = 0;
      // The default teacher removes the wish and keeps the teacher already proposed. Any other
      // choice also withdraws the proposal, so that the service is open to a new distribution.
      if (professeur != WinProfesseur::NumeroProfesseurParDefaut()) {
        x.Professeur = 0;
        x.EtatService = SR::NonAttribue;
        x.CauseEchec = 0;
      }
      Reecrire();
    }
  }
}

namespace {

// Besides answering, this moves the services' table to the service. The callers count on it, since
// RattacherServiceCourantA works on the current one.
bool EstTete(std::uint32_t s) { return SR::Unite().AllerA(s) && SR::Unite().Tampon()->EstPere; }

}  // namespace

// The head with the lowest number receives the others: from 12, 5 and 9, services 9 and 12 are
// attached to 5. Each service is tested again at its turn, so one that is no longer a head by then
// is skipped.
void RegrouperPourUnProfesseur(const std::vector<std::uint32_t>& services) {
  TGardePosition garde(SR::Unite());
  std::vector<std::uint32_t> tries(services);
  std::sort(tries.begin(), tries.end());
  std::uint32_t cible = 0;
  for (std::uint32_t s : tries) {
    if (!EstTete(s)) continue;
    if (cible == 0) {
      cible = s;
      continue;
    }
    SR::RattacherServiceCourantA(0, cible, true);
  }
}

// Detaches the children of each selected head, so that each can have its own teacher. A head
// without children has nothing to detach; it is left as it is and returned, for the caller to deal
// with its courses.
std::vector<std::uint32_t> RepartirSurPlusieursProfesseurs(const std::vector<std::uint32_t>& services) {
  TGardePosition garde(SR::Unite());
  std::vector<std::uint32_t> sansFils;
  for (std::uint32_t s : services) {
    if (!EstTete(s)) continue;
    if (RF::NombreDeFilsDuService(s) == 0) {
      sansFils.push_back(s);
      continue;
    }
    std::vector<std::uint32_t> fils;
    RF::ParcourirFilsDuService(s, [&] {
      fils.push_back(SR::Unite().NumeroCourant());
      return false;
    });
    for (std::uint32_t f : fils) {
      if (!SR::Unite().AllerA(f)) continue;
      // Target 0 detaches the service from its head. It is declared anew for each child, so that
      // no call passes a target on to the next.
      std::uint32_t aucun = 0;
      SR::RattacherServiceCourantA(0, aucun, true);
    }
  }
  return sansFils;
}

// Works in two steps: each course link first gets a service of its own, then these services are
// grouped under the first. Links a, b and c give three services, of which the last two join that
// of a. A link whose record, course or service cannot be reached is skipped.
void RepartirCours(const std::vector<std::uint32_t>& liens) {
  TGardePosition gardeS(SR::Unite());
  TGardePosition gardeC(WinCours::Unite());
  TGardePosition gardeK(RK::Unite());
  std::vector<std::uint32_t> notes;
  for (std::uint32_t l : liens) {
    TRelationServiceRepartCours k{};
    if (!RK::Unite().CopierArticle(l, &k) || !WinCours::Unite().Existe(k.Cours) ||
        !SR::Unite().AllerA(k.ServiceRepart))
      continue;
    std::uint32_t aucun = 0;
    SR::RattacherServiceCourantA(l, aucun, true);
    // After the call the current service is the one that now holds the link, and its number is
    // noted for the grouping.
    notes.push_back(SR::Unite().NumeroCourant());
  }
  // A single link has already been set apart by the first step; there is nothing to group.
  if (notes.size() < 2) return;
  std::uint32_t cible = notes.front();
  for (std::size_t i = 1; i < notes.size(); ++i)
    if (notes[i] != cible && SR::Unite().AllerA(notes[i])) SR::RattacherServiceCourantA(0, cible, true);
}

// Takes the selected children out of their groups, then dissolves the groups left with one child:
// when two of three children leave, the third is detached as well.
void EnleverDuRegroupement(const std::vector<std::uint32_t>& services) {
  TGardePosition garde(SR::Unite());
  std::vector<std::uint32_t> peres;
  for (std::uint32_t s : services) {
    if (!SR::Unite().AllerA(s) || SR::Unite().Tampon()->EstPere) continue;
    // The head is noted before the child is detached, since the child leads to it only until then.
    peres.push_back(RF::PereDuService(s));
    std::uint32_t aucun = 0;
    SR::RattacherServiceCourantA(0, aucun, true);
  }
  // A head appears once per child taken out. The test is made again at each turn, so a group
  // already dissolved is not treated twice.
  for (std::uint32_t p : peres) {
    if (!EstTete(p) || RF::NombreDeFilsDuService(p) != 1) continue;
    std::uint32_t dernier = 0;
    RF::ParcourirFilsDuService(p, [&] {
      dernier = SR::Unite().NumeroCourant();
      // Returning true stops the walk at the first child, which is the only one left.
      return true;
    });
    if (dernier == 0 || !SR::Unite().AllerA(dernier)) continue;
    std::uint32_t aucun = 0;
    SR::RattacherServiceCourantA(0, aucun, true);
  }
}

// Gives the discipline to the heads not yet given, to their children and to the courses of both.
// Services given or locked keep theirs.
void AffecterDisciplineServices(const std::vector<std::uint32_t>& services, std::uint32_t discipline) {
  TGardePosition gardeS(SR::Unite());
  TGardePosition gardeC(WinCours::Unite());
  const bool parDefaut = discipline == WinDiscipline::NumeroDisciplineParDefaut();
  auto affecter = [&](std::uint32_t s) {
    if (!SR::Unite().AllerA(s)) return;
    SR::Unite().Tampon()->Discipline = discipline;
    // The default discipline stands for none, so the service cannot go on requiring a teacher of
    // its discipline.
    if (parDefaut) SR::Unite().Tampon()->ProfDeLaDiscipline = false;
    Reecrire();
    std::vector<std::uint32_t> cours;
    RK::ParcourirRelationsDuService(s, [&] {
      cours.push_back(RK::Unite().Tampon()->Cours);
      return false;
    });
    // The course numbers were gathered beforehand, so the changes do not disturb the walk. A
    // course that already has the discipline is not rewritten.
    for (std::uint32_t c : cours)
      if (WinCours::Unite().AllerA(c) && WinCours::Unite().Tampon()->Discipline != discipline)
        WinCours::ModifierDisciplineCoursCourant(discipline);
  };
  for (std::uint32_t s : services) {
    if (!EstTete(s)) continue;
    const std::uint8_t etat = SR::Unite().Tampon()->EtatService;
    if (etat != SR::NonAttribue && etat != SR::EnEchecRepart) continue;
    std::vector<std::uint32_t> fils;
    RF::ParcourirFilsDuService(s, [&] {
      fils.push_back(SR::Unite().NumeroCourant());
      return false;
    });
    for (std::uint32_t f : fils) affecter(f);
    affecter(s);
  }
  UniteTable::SignalerBaseModifiee();
}

// Gives the links of a family sorted by course, then by link number: the pairs (8,3), (5,9), (5,2)
// give 2, 9, 3. Links of one course thus follow each other whichever child holds them.
std::vector<std::uint32_t> LiensCoursDuService(std::uint32_t service) {
  TGardePosition garde(SR::Unite());
  std::vector<std::uint32_t> feuilles;
  RF::ParcourirFilsDuService(service, [&] {
    feuilles.push_back(SR::Unite().NumeroCourant());
    return false;
  });
  // A head without children holds its course links itself.
  if (feuilles.empty()) feuilles.push_back(service);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> liens;
  for (std::uint32_t f : feuilles)
    RK::ParcourirRelationsDuService(f, [&] {
      liens.emplace_back(RK::Unite().Tampon()->Cours, RK::Unite().NumeroCourant());
      return false;
    });
  std::sort(liens.begin(), liens.end());
  std::vector<std::uint32_t> v;
  for (const auto& l : liens) v.push_back(l.second);
  return v;
}

// Notes as wish the teacher who is alone in all the courses of a family. If the links name 14 and
// 14, the wish is 14; if they name 14 and 22, or 14 and nobody (0), it is cleared.
void FixerProfsInitiaux() {
  TGardePosition garde(SR::Unite());
  std::vector<std::uint32_t> tetes;
  SR::ParcourirServicesPeres([&] {
    tetes.push_back(SR::Unite().NumeroCourant());
    return false;
  });
  for (std::uint32_t s : tetes) {
    std::set<std::uint32_t> profs;
    std::vector<std::uint32_t> feuilles{s};
    RF::ParcourirFilsDuService(s, [&] {
      feuilles.push_back(SR::Unite().NumeroCourant());
      return false;
    });
    std::size_t liens = 0;
    for (std::uint32_t f : feuilles)
      RK::ParcourirRelationsDuService(f, [&] {
        profs.insert(RK::Unite().Tampon()->Professeur);
        ++liens;
        return false;
      });
    if (!SR::Unite().AllerA(s)) continue;
    TServiceRepartition& x = *SR::Unite().Tampon();
    x.ProfInitial = liens > 0 && profs.size() == 1 ? *profs.begin() : 0;
    x.IndiceProfInitial = 0;
    Reecrire();
  }
}

// Clears the wish of the heads, which are listed before the first write; the teachers already
// proposed are not touched.
void EffacerProfsInitiaux() {
  TGardePosition garde(SR::Unite());
  std::vector<std::uint32_t> tetes;
  SR::ParcourirServicesPeres([&] {
    tetes.push_back(SR::Unite().NumeroCourant());
    return false;
  });
  for (std::uint32_t s : tetes)
    if (SR::Unite().AllerA(s)) {
      SR::Unite().Tampon()->ProfInitial = 0;
      SR::Unite().Tampon()->IndiceProfInitial = 0;
      Reecrire();
    }
}

namespace {

namespace L = WinRelationCoursRessource;

// Number 0 is refused before the search, so that "no teacher" is never found in a course.
bool Concerne(std::uint32_t cours, std::uint32_t professeur) {
  TGardePosition garde(L::Unite());
  return professeur != 0 && L::AllerALaRelation(0, professeur, cours);
}

// The children of a parent course, in the order of the families' index.
std::vector<std::uint32_t> CoursFils(std::uint32_t pere) {
  std::vector<std::uint32_t> fils;
  WinCours::ParcourirCoursFilsParIndex(pere, [&] {
    fils.push_back(WinCours::Unite().NumeroCourant());
    return false;
  });
  return fils;
}

// The teachers of a course, each once.
std::set<std::uint32_t> ProfesseursDuCours(std::uint32_t cours) {
  // The first function fills the key looked for, the second tells whether a record still belongs
  // to it. Only links of kind 0, the teachers, are kept, and the set removes those who occur
  // several times.
  std::set<std::uint32_t> profs;
  TGardePosition garde(L::Unite());
  for (std::uint32_t n : L::Unite().NumerosDeLaCle(
           L::IndexCours, [&](TRelationCoursRessource& r) { r.Cours = cours; },
           [&](const TRelationCoursRessource& r) { return r.Cours == cours; })) {
    TRelationCoursRessource r{};
    if (L::Unite().CopierArticle(n, &r) && r.GenreRessource == 0 && r.Ressource != 0) profs.insert(r.Ressource);
  }
  return profs;
}

// The teachers who leave a parent course with `ancien`: those of its
// children that concern him, less those of the children that do not.
std::set<std::uint32_t> ProfesseursLiesParLesFils(std::uint32_t pere, std::uint32_t ancien) {
  // With children {A,B}, {A,C} and {C,D} and A leaving, avec holds A, B, C and sans holds C, D.
  // Only B leaves with A, because C still teaches in a child without him.
  std::set<std::uint32_t> avec, sans;
  for (std::uint32_t f : CoursFils(pere)) {
    const std::set<std::uint32_t> profs = ProfesseursDuCours(f);
    (profs.count(ancien) ? avec : sans).insert(profs.begin(), profs.end());
  }
  std::set<std::uint32_t> lies;
  for (std::uint32_t p : avec)
    if (p != ancien && !sans.count(p)) lies.insert(p);
  return lies;
}

}  // namespace

// Puts nouveau in the place of ancien in the current course; ancien 0 adds a teacher and nouveau 0
// removes one. A refusal after a first removal leaves that removal in place: undoing it belongs to
// the caller, as AppliquerRepartition does with its journal.
SR::TRemplacement ChangerProfesseurDuCoursCourant(std::uint32_t ancien, std::uint32_t indice,
                                                 std::uint32_t nouveau, bool parUnFils) {
  // The number is kept because the replacements may leave the table on another course; the course
  // is reached again before each further step.
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // The teacher is already where he should be: this counts as done, and nothing is written.
  if (nouveau == ancien && Concerne(cours, ancien)) {
    SR::TRemplacement fait;
    fait.Fait = true;
    return fait;
  }
  // A teacher already in the course leaves his place before he takes the
  // one given to him.
  if (nouveau != 0 && nouveau != ancien && Concerne(cours, nouveau)) {
    SR::RemplacerRessourceDuCours(0, nouveau, 1, 0, WinCours::PlaceNonPlace(), annee, true);
    WinCours::Unite().AllerA(cours);
  }
  // A teacher leaving a course applied through its children takes along
  // those who teach only beside him in them. (The precisions of a course
  // name groups, classes, parts and rooms, never a teacher: no teacher is
  // tied to another through them.)
  if (nouveau == 0 && ancien != 0 && parUnFils)
    for (std::uint32_t p : ProfesseursLiesParLesFils(cours, ancien)) {
      // Removing one teacher may have changed the course, so the presence of the next one is
      // checked again at his turn.
      if (!WinCours::Unite().AllerA(cours) || !Concerne(cours, p)) continue;
      if (!SR::RemplacerRessourceDuCours(0, p, 1, 0, WinCours::PlaceNonPlace(), annee, true)) {
        SR::TRemplacement refus;
        refus.Refus = SR::TRefusRemplacement::RessourceAbsente;
        return refus;
      }
    }
  WinCours::Unite().AllerA(cours);
  // Places count from 1, so an index of 0 is raised to 1 when there is a teacher to replace; with
  // nobody to replace it stays 0.
  return SR::RemplacerRessourceDuCours(0, ancien, ancien != 0 ? std::max<std::uint32_t>(indice, 1) : 0, nouveau,
                                       WinCours::PlaceNonPlace(), annee, true);
}

namespace {

// A course link of the services in play, with the teacher its head was
// given (0: none, or not given).
struct TLienEnJeu {
  std::uint32_t Numero = 0;
  // A copy taken before any change: it still names the former teacher and his place once the
  // course and the link have been rewritten.
  TRelationServiceRepartCours Lien{};
  std::uint32_t Donne = 0;
};

// The teacher is read on the head, which decides for its children. A teacher on a head that is
// neither given nor locked does not count.
std::uint32_t ProfesseurDonne(std::uint32_t service) {
  TServiceRepartition h{};
  if (!SR::Unite().CopierArticle(RF::PereDuService(service), &h)) return 0;
  return (h.EtatService == SR::Attribue || h.EtatService == SR::VerrouilleRepart) ? h.Professeur : 0;
}

// Takes the links of these courses whichever service holds them, so that the slots of other heads
// are settled in the same operation.
std::vector<TLienEnJeu> LiensEnJeu(const std::vector<std::uint32_t>& cours) {
  std::vector<TLienEnJeu> q;
  for (std::uint32_t c : cours)
    for (std::uint32_t n : RK::Unite().NumerosDeLaCle(
             RK::IndexCoursProfesseur, [&](TRelationServiceRepartCours& r) { r.Cours = c; },
             [&](const TRelationServiceRepartCours& r) { return r.Cours == c; })) {
      TLienEnJeu e;
      e.Numero = n;
      if (!RK::Unite().CopierArticle(n, &e.Lien)) continue;
      e.Donne = ProfesseurDonne(e.Lien.ServiceRepart);
      q.push_back(e);
    }
  return q;
}

// A service's course link now naming the course and the teacher it was
// written into.
bool EcrireLien(std::uint32_t lien, std::uint32_t cours, std::uint32_t professeur) {
  // Course and teacher are each written only when they differ, so a link already right returns
  // true without any write.
  if (!RK::Unite().AllerA(lien)) return false;
  if (RK::Unite().Tampon()->Cours != cours) {
    RK::Unite().Tampon()->Cours = cours;
    if (!Xi::Modifier(RK::Unite().Handle())) return false;
    if (TNetXi* t = RK::Unite().TableXi()) t->EcrireModification(1, RK::Unite().Tampon()->Position);
  }
  return RK::Unite().Tampon()->Professeur == professeur || RK::ModifierProfesseurRelationCourante(professeur);
}

// In a copy of a parent, the child that stands for a child of the
// original: the same place and the teacher's; else the copy itself.
std::uint32_t FilsCorrespondant(std::uint32_t copie, std::uint32_t fils, std::uint32_t professeur) {
  const std::int32_t place = WinCours::Unite().Valeur(fils, &TCours::Place);
  for (std::uint32_t f : CoursFils(copie))
    if (WinCours::Unite().Valeur(f, &TCours::Place) == place && Concerne(f, professeur)) return f;
  return copie;
}

// The state of one service's writing. Traites belongs to AppliquerRepartition and is shared by all
// its services, while Marques lists what this one added to it. Once Refuse is set, Changer does
// nothing more and the loops come to an end.
struct TApplication {
  std::uint32_t NonDesigne = 0;
  std::set<std::uint32_t>* Traites = nullptr;
  bool Refuse = false;
  // The courses marked treated here, unmarked when the service is refused.
  std::vector<std::uint32_t> Marques;

  void Marquer(std::uint32_t cours) {
    // Only a course newly inserted is noted, so undoing this service does not unmark one treated
    // by an earlier service.
    if (Traites->insert(cours).second) Marques.push_back(cours);
  }

  void Changer(std::uint32_t cours, const TRelationServiceRepartCours& k, std::uint32_t nouveau, bool parUnFils) {
    if (Refuse || !WinCours::Unite().AllerA(cours)) return;
    // The index is signed in the record: without the max, -1 would become 4294967295 when
    // converted.
    if (!ChangerProfesseurDuCoursCourant(k.Professeur, static_cast<std::uint32_t>(std::max(k.IndiceProfDuCours, 0)),
                                         nouveau, parUnFils))
      Refuse = true;
  }

  // The teachers of the services written into the course of link `l`, and
  // into its parent's other children with it, where they differ.
  void AppliquerAuCours(const TRelationServiceRepartCours& l, std::uint32_t x0) {
    // A course may be linked to several services. The first one that reaches it settles all its
    // slots, and the others find it marked.
    if (Traites->count(l.Cours)) return;
    TCours c{};
    if (!WinCours::Unite().CopierArticle(l.Cours, &c)) return;
    // A child course is changed through its parent, and all the parent's children are in play
    // together, since a change in the parent concerns them all.
    const bool fils = c.Parente == WinCours::CoursFils && WinCours::Unite().Existe(c.CoursPere);
    const std::uint32_t courant = fils ? c.CoursPere : l.Cours;
    const std::vector<std::uint32_t> enJeu = fils ? CoursFils(courant) : std::vector<std::uint32_t>{l.Cours};
    for (std::uint32_t e : enJeu) Marquer(e);
    Marquer(l.Cours);
    std::vector<TLienEnJeu> q = LiensEnJeu(enJeu);
    // Finds the greatest number of slots given to one teacher, which is also the number of courses
    // needed: slots given to A, A and B make m equal to 2, hence one copy.
    std::map<std::uint32_t, std::int32_t> parProf;
    std::int32_t m = 1;
    for (const TLienEnJeu& e : q)
      if (e.Donne != 0) m = std::max(m, ++parProf[e.Donne]);
    // Nobody has two slots and the link already names the right teacher: the course stays
    // untouched, and keeps its place.
    if (m <= 1 && x0 == l.Professeur) return;
    if (!WinCours::Unite().AllerA(courant)) return;
    // The record is copied because its values are still needed while the course is being taken off
    // its place, before the teachers change.
    const TCours cc = *WinCours::Unite().Tampon();
    WinCours::PlacerCoursCourant(WinCours::NonPlace, cc.EstExtrait, TypeDomaineHebdomadaire::Intervalle(1, 52),
                                 cc.Periode, WinCours::PlaceNonPlace());
    if (m <= 1) {
      for (const TLienEnJeu& e : q) {
        // A slot without a given teacher takes the undesignated one only in a course without a
        // parent. In a child it is left as it is, as when no undesignated teacher is asked for.
        const std::uint32_t x = e.Donne != 0 ? e.Donne : (fils ? 0 : NonDesigne);
        if (x == 0) continue;
        Changer(courant, e.Lien, x, fils);
        if (!Refuse && !EcrireLien(e.Numero, e.Lien.Cours, x)) Refuse = true;
      }
      return;
    }
    // Two slots or more go to one teacher: the course is copied so that
    // each of his slots has a course of its own.
    std::vector<std::uint32_t> liste{courant};
    // The copies are made before any teacher changes, so each of them has all the slots of the
    // original. With the original first, the list then holds m courses.
    for (std::int32_t j = 1; j < m && !Refuse; ++j) {
      bool fait = false;
      if (!WinCours::Unite().AllerA(courant)) break;
      const std::uint32_t copie =
          WinCours::DupliquerCoursSurSemaines(std::nullopt, TypeDomaineHebdomadaire::Intervalle(1, 52), false, false, fait);
      if (copie == 0) Refuse = true;
      else liste.push_back(copie);
    }
    if (Refuse) return;
    // Which course of the list each link taken goes to, and its teacher.
    struct TPart {
      TLienEnJeu Lien;
      std::size_t Rang = 0;
      std::uint32_t Professeur = 0;
      std::uint32_t Cours = 0;
    };
    std::vector<TPart> parts;
    while (!q.empty()) {
      // Copied and not referenced, because the erasures below remove this very element.
      const TLienEnJeu k = q.front();
      if (k.Donne == 0 && (NonDesigne == 0 || fils)) {
        q.erase(q.begin());
        continue;
      }
      const std::uint32_t x = k.Donne != 0 ? k.Donne : NonDesigne;
      std::size_t j = 0;
      // Gives the links of one teacher to successive courses. With A, B, A and two courses, the
      // first A goes to the original and the second to the copy, then B goes to the original. Each
      // round removes at least the front link, so the outer loop ends.
      for (auto it = q.begin(); it != q.end() && j < liste.size();) {
        if (it->Donne != k.Donne) {
          ++it;
          continue;
        }
        TPart p{*it, j, x, 0};
        // The matching child is looked for through the former teacher, who must still be in the
        // copy. The shares are therefore settled before the first replacement.
        p.Cours = j == 0 ? it->Lien.Cours
                         : (fils ? FilsCorrespondant(liste[j], it->Lien.Cours, it->Lien.Professeur) : liste[j]);
        parts.push_back(p);
        it = q.erase(it);
        ++j;
        // Undesignated slots are taken one at a time, each starting again at rank 0: they all stay
        // in the original, where the same placeholder may occur several times.
        if (x == NonDesigne) break;
      }
    }
    // Course by course, the slots that go to the other courses leave first,
    // then the slots that stay take their teachers: no slot is taken for
    // another by a teacher already in the course.
    // A teacher's later slots leave before his first, whose rank would
    // otherwise move.
    std::stable_sort(parts.begin(), parts.end(), [](const TPart& a, const TPart& b) {
      return a.Lien.Lien.IndiceProfDuCours > b.Lien.Lien.IndiceProfDuCours;
    });
    // For A, B, A over two courses, the original loses its second A slot, then takes its A and B;
    // the copy loses the first A slot and that of B, then takes its A.
    for (std::size_t i = 0; i < liste.size() && !Refuse; ++i) {
      for (const TPart& p : parts)
        if (p.Rang != i) Changer(liste[i], p.Lien.Lien, 0, fils);
      for (const TPart& p : parts)
        if (p.Rang == i) Changer(liste[i], p.Lien.Lien, p.Professeur, fils);
    }
    // The links are rewritten after all the courses, because the replacements above rely on the
    // places recorded in the copies of these links.
    for (const TPart& p : parts) {
      if (Refuse) break;
      Marquer(p.Cours);
      if (!EcrireLien(p.Lien.Numero, p.Cours, p.Professeur)) Refuse = true;
    }
    // The copies are marked as well, so that the links now naming them are not treated again for a
    // later service.
    for (std::uint32_t n : liste) Marquer(n);
  }
};

}  // namespace

// Writes the given services into the courses and returns how many were written; the numbers of the
// others go to refuses when it is not null. With nonDesignes, heads without a teacher are included
// and their slots receive the undesignated teacher.
std::int32_t AppliquerRepartition(bool nonDesignes, std::vector<std::uint32_t>* refuses) {
  TGardePosition gardeS(SR::Unite());
  TGardePosition gardeC(WinCours::Unite());
  TGardePosition gardeK(RK::Unite());
  const std::uint32_t nonDesigne = nonDesignes ? WinProfesseur::NumeroProfesseurNonDesigne() : 0;
  // The heads are listed before any writing, since the work moves and changes the tables being
  // walked.
  std::vector<std::uint32_t> tetes;
  SR::ParcourirServicesPeres([&] {
    const TServiceRepartition& x = *SR::Unite().Tampon();
    if (x.EtatService == SR::Attribue || x.EtatService == SR::VerrouilleRepart ||
        (nonDesigne != 0 && x.Professeur == 0))
      tetes.push_back(SR::Unite().NumeroCourant());
    return false;
  });
  std::set<std::uint32_t> traites;
  std::int32_t ecrits = 0;
  for (std::uint32_t s : tetes) {
    if (!SR::Unite().AllerA(s)) continue;
    const std::uint32_t x = SR::Unite().Tampon()->Professeur != 0 ? SR::Unite().Tampon()->Professeur : nonDesigne;
    if (x == 0) continue;
    std::vector<std::uint32_t> feuilles;
    if (RF::NombreDeFilsDuService(s) == 0) feuilles.push_back(s);
    RF::ParcourirFilsDuService(s, [&] {
      feuilles.push_back(SR::Unite().NumeroCourant());
      return false;
    });
    // A service is written whole or not at all: a change the courses
    // refuse undoes what its courses took (copies included), and the
    // service keeps its wish, to be told at the end.
    Xi::TJournal journal;
    // A new state is made for each service, with the set of treated courses in common.
    TApplication application{nonDesigne, &traites, false, {}};
    for (std::uint32_t f : feuilles) {
      std::vector<std::uint32_t> liens;
      RK::ParcourirRelationsDuService(f, [&] {
        liens.push_back(RK::Unite().NumeroCourant());
        return false;
      });
      for (std::uint32_t l : liens) {
        TRelationServiceRepartCours k{};
        if (!RK::Unite().CopierArticle(l, &k)) continue;
        application.AppliquerAuCours(k, x);
        if (application.Refuse) break;
      }
      if (application.Refuse) break;
    }
    // The wish takes the teacher written, or 0 when the slots went to the undesignated one. This
    // happens while the journal is open, so that a refusal undoes it with the rest.
    if (!application.Refuse && SR::Unite().AllerA(s)) {
      TServiceRepartition& h = *SR::Unite().Tampon();
      h.ProfInitial = h.Professeur;
      h.IndiceProfInitial = 0;
      Reecrire();
    }
    if (application.Refuse || journal.ChangementRefuse()) {
      journal.Annuler();
      // The courses are free again, so another service that shares them can still treat them.
      for (std::uint32_t c : application.Marques) traites.erase(c);
      if (refuses) refuses->push_back(s);
      continue;
    }
    ++ecrits;
  }
  if (ecrits > 0) {
    // The absences' decisions follow the teachers now in the courses.
    if (WinAbsence::Services.ActualiserAbsences) WinAbsence::Services.ActualiserAbsences(true);
    UniteTable::SignalerBaseModifiee();
  }
  return ecrits;
}

// Gathers the classes linked directly (kind 2), then those reached through a part of a class (kind
// 3). The list keeps the order of meeting, and a class present both ways is named once.
std::string TexteClassesDuCours(std::uint32_t cours) {
  std::vector<std::uint32_t> classes;
  auto ajouter = [&](std::uint32_t c) {
    if (c != 0 && WinClasse::Unite().Existe(c) && std::find(classes.begin(), classes.end(), c) == classes.end())
      classes.push_back(c);
  };
  for (std::uint32_t l : WinRelationCoursRessource::RelationsDuCours(cours, 2))
    ajouter(WinRelationCoursRessource::RessourceRelation(l));
  for (std::uint32_t l : WinRelationCoursRessource::RelationsDuCours(cours, 3)) {
    const std::uint32_t partie = WinRelationCoursRessource::RessourceRelation(l);
    if (WinPartieDeClasse::Unite().Existe(partie)) ajouter(WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Classe));
  }
  std::string t;
  for (std::uint32_t c : classes) {
    if (!t.empty()) t += ", ";
    t += WinClasse::Unite().Valeur(c, &TClasse::Nom);
  }
  return t;
}

std::string TexteProfesseurDuLien(std::uint32_t lien) {
  TRelationServiceRepartCours k{};
  TServiceRepartition x{};
  if (!RK::Unite().CopierArticle(lien, &k) || !SR::Unite().CopierArticle(k.ServiceRepart, &x)) return {};
  // The wish prevails over the proposed teacher, but only with an IndiceProfInitial of 0, the same
  // condition as for the grid's wished teacher.
  const std::uint32_t p = x.ProfInitial != 0 && x.IndiceProfInitial == 0 ? x.ProfInitial : x.Professeur;
  return p != 0 && p != WinProfesseur::NumeroProfesseurParDefaut() && WinProfesseur::Unite().Existe(p)
             ? WinProfesseur::LibelleProfesseur(p, 3)
             : std::string();
}

// Returns -1 when the link, its course or its teacher no longer exists, which keeps that case
// apart from a duration of 0. A link without a teacher is accepted.
std::int32_t BesoinsDuLien(std::uint32_t lien) {
  TRelationServiceRepartCours k{};
  if (!RK::Unite().CopierArticle(lien, &k) || !WinCours::Unite().Existe(k.Cours)) return -1;
  if (k.Professeur != 0 && !WinProfesseur::Unite().Existe(k.Professeur)) return -1;
  TGardePosition garde(WinCours::Unite());
  // The duration is calculated on the current course, which therefore has to be reached first.
  WinCours::Unite().AllerA(k.Cours);
  return SR::DureeServiceDuCoursCourant(k.Professeur, k.IndiceProfDuCours, k.DomaineRelation);
}

// A single weighted course is enough. The default weighting and one that is no longer in the table
// count as no weighting.
bool AvecPonderation(const std::vector<std::uint32_t>& liens) {
  for (std::uint32_t l : liens) {
    TRelationServiceRepartCours k{};
    TCours c{};
    if (!RK::Unite().CopierArticle(l, &k) || !WinCours::Unite().CopierArticle(k.Cours, &c)) continue;
    if (c.Ponderation != 0 && WinPonderation::Unite().Existe(c.Ponderation) &&
        c.Ponderation != WinPonderation::NumeroPonderationParDefaut())
      return true;
  }
  return false;
}

std::string TexteRefusApplication(const std::vector<std::uint32_t>& refuses) {
  if (refuses.empty()) return {};
  std::string t = Traduire("WinAffRepartitionRefusApplication");
  TGardePosition garde(SR::Unite());
  for (std::uint32_t s : refuses) {
    if (!SR::Unite().AllerA(s)) continue;
    // The service is copied, so the texts fetched from other tables do not depend on its buffer. A
    // missing subject or subject 0 is worded as several subjects.
    const TServiceRepartition x = *SR::Unite().Tampon();
    t += "\n- ";
    t += x.Matiere && WinMatiere::Unite().Existe(x.Matiere) ? std::string(WinMatiere::Unite().Valeur(x.Matiere, &TMatiere::Libelle))
                                                            : Traduire("WinAffRepartitionPlusieursMatieres");
    t += " (";
    t += TCustomTime::DureeEnChaine(TCustomTime::CentiemesEnMinutes(x.DureeService), false, false);
    t += ")";
    if (x.Professeur != 0) {
      t += " : ";
      t += WinProfesseur::LibelleProfesseur(x.Professeur, 3);
    }
  }
  return t;
}

// Sorts the disciplines of the services into those that require a teacher of the discipline and
// the others; one discipline can be in both sets. Services that no longer exist are ignored.
TContexteChoix ContexteChoix(const std::vector<std::uint32_t>& services) {
  TContexteChoix c;
  TGardePosition garde(SR::Unite());
  for (std::uint32_t s : services)
    if (SR::Unite().AllerA(s)) {
      const TServiceRepartition& x = *SR::Unite().Tampon();
      (x.ProfDeLaDiscipline ? c.AvecProfDeLaDiscipline : c.Autres).insert(x.Discipline);
      c.Matieres.insert(x.Matiere);
    }
  return c;
}

// The summary makes sense for one discipline only, so several, or none, give an empty text. The
// two sets are joined first, so a discipline present in both counts once.
std::string CommentaireChoix(const TContexteChoix& contexte) {
  std::set<std::uint32_t> disciplines = contexte.AvecProfDeLaDiscipline;
  disciplines.insert(contexte.Autres.begin(), contexte.Autres.end());
  if (disciplines.size() != 1) return {};
  const std::uint32_t d = *disciplines.begin();
  // Totals are added in 64 bits and brought back within half the 32-bit range before being turned
  // into text.
  const auto duree = [](std::int64_t minutes) {
    return TCustomTime::DureeEnChaine(static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                          minutes, std::numeric_limits<std::int32_t>::min() / 2,
                                          std::numeric_limits<std::int32_t>::max() / 2)),
                                      false, !Times::Reglages().SaisieEnMinutes);
  };
  std::string t = Traduire("FicLstSelectionServiceDestination");
  t += "\r\n";
  t += Traduire("FicLstSelectionDiscipline");
  {
    TDiscipline x{};
    std::string nom;
    if (d != 0 && WinDiscipline::Unite().CopierArticle(d, &x))
      nom = !std::string(x.Libelle).empty() ? std::string(x.Libelle) : std::string(x.Nom);
    t += nom.empty() ? Traduire("FicLstSelectionAucune") : nom;
  }
  // What every teacher brings (the default and undesignated teachers are
  // nobody's).
  std::int64_t apport = 0;
  {
    const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut(),
                        nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
    TGardePosition garde(WinProfesseur::Unite());
    for (std::uint32_t p : WinProfesseur::Unite().NumerosDansLOrdre(WinProfesseur::IndexNoms)) {
      if (p == defaut || p == nonDesigne || !WinProfesseur::Unite().AllerA(p)) continue;
      // The table has just been moved to the teacher, as the two functions on the current teacher
      // require. A negative result is kept and lowers the total, unlike in TexteTotauxLigneCumul,
      // where it is raised to 0.
      apport += static_cast<std::int64_t>(WinProfesseur::Unite().Tampon()->QuotiteService) -
                WinProfesseur::AHEProfesseurCourant() - WinProfesseur::DechargeProfesseurCourant();
    }
  }
  t += "\r\n";
  t += Traduire("FiclstSelectionApport");
  t += " : ";
  t += duree(apport);
  // The discipline's needs: the time of its head services, a group's
  // children being inside their head's time; and what of it nobody has.
  std::int64_t besoins = 0, nonAttribuees = 0;
  SR::ParcourirServicesPeresDeDiscipline(d, [&] {
    const TServiceRepartition& x = *SR::Unite().Tampon();
    const std::int32_t m = TCustomTime::CentiemesEnMinutes(x.DureeService);
    besoins += m;
    // Failed services count as not given. With 120 minutes given, 90 not given and 60 failed, the
    // needs are 270, of which 150 are open, so 120 are shown as consumed.
    if (x.EtatService == SR::NonAttribue || x.EtatService == SR::EnEchecRepart) nonAttribuees += m;
    return false;
  }, false);
  t += "\r\n";
  t += Traduire("FicLstSelectionBesoins");
  t += duree(besoins);
  t += "\r\n";
  t += Traduire("FicLstSelectionDejaConsomme");
  t += duree(besoins - nonAttribuees);
  t += "\r\n";
  if (contexte.Matieres.size() == 1) {
    t += Traduire("FicLstSelectionMatiere");
    TMatiere m{};
    std::string nom;
    const std::uint32_t matiere = *contexte.Matieres.begin();
    if (matiere != 0 && WinMatiere::Unite().CopierArticle(matiere, &m))
      nom = !std::string(m.Libelle).empty() ? std::string(m.Libelle) : std::string(m.Code);
    t += nom.empty() ? Traduire("FicLstSelectionAucune") : nom;
  } else {
    t += Traduire("FicLstSelectionMatieres");
  }
  return t;
}

// Makes one row per teacher who passes the filters. Those the calculation rules out are not
// hidden: they stay in the list, marked as refused with their causes.
std::vector<TLigneChoix> RemplirChoixProfesseur(const std::vector<std::uint32_t>& services) {
  const TContexteChoix contexte = ContexteChoix(services);
  const std::set<std::uint32_t>& avecProfDeLaDiscipline = contexte.AvecProfDeLaDiscipline;
  const std::set<std::uint32_t>& autres = contexte.Autres;
  const std::set<std::uint32_t>& matieres = contexte.Matieres;
  const std::size_t contrainte = contexte.ContrainteDiscipline();
  // The filter is a shared setting, so it stays on after this call.
  if (contrainte != 0) FiltreDiscipline = true;
  // The possible teachers are worked out before the causes are asked for teacher by teacher, and
  // the work tables are released only after the last row. The binary search below needs this list
  // in ascending order.
  const std::vector<std::uint32_t> possibles = WinCalRepartition::ProfesseursPossiblesPourServices(services);
  // What each teacher already holds: the head services given to him, and
  // those that wish him and are not given yet.
  std::map<std::uint32_t, std::int32_t> utilise;
  SR::ParcourirServicesPeres([&] {
    const TServiceRepartition& x = *SR::Unite().Tampon();
    const std::int32_t m = TCustomTime::CentiemesEnMinutes(x.DureeService);
    if (x.Professeur != 0) utilise[x.Professeur] += m;
    // A wish counts only while the service is not given; otherwise a service given to the teacher
    // it wished would count twice for him.
    if (x.ProfInitial != 0 && x.EtatService == SR::NonAttribue) utilise[x.ProfInitial] += m;
    return false;
  });
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut(),
                      nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne(),
                      disciplineDefaut = WinDiscipline::NumeroDisciplineParDefaut();
  std::vector<TLigneChoix> lignes;
  // The first row stands for nobody and carries the default teacher's number, which
  // AffecterProfesseurAuxServices treats as no real teacher.
  TLigneChoix aucun;
  aucun.Professeur = defaut;
  aucun.Nom = Traduire("WinAffRepartitionAucun");
  lignes.push_back(aucun);
  // From 2 upwards the constraint leaves only the row for nobody; at 1 it keeps the teachers of
  // the single discipline required.
  if (contrainte < 2) {
    TGardePosition garde(WinProfesseur::Unite());
    for (std::uint32_t p : WinProfesseur::Unite().NumerosDansLOrdre(WinProfesseur::IndexNoms)) {
      if (p == defaut || p == nonDesigne || !WinProfesseur::Unite().AllerA(p)) continue;
      // The record is copied because the calls below may move the table or reload its buffer.
      const TProfesseur t = *WinProfesseur::Unite().Tampon();
      // A teacher without a discipline is compared as one of the default discipline.
      const std::uint32_t discipline = t.Discipline != 0 ? t.Discipline : disciplineDefaut;
      if (contrainte == 1 && discipline != *avecProfDeLaDiscipline.begin()) continue;
      if (FiltreDiscipline && !avecProfDeLaDiscipline.count(discipline) && !autres.count(discipline)) continue;
      if (FiltreMatieres) {
        bool enseigne = false;
        WinRelationProfMatiere::ParcourirMatieresDuProfesseur(p, [&] {
          enseigne = enseigne || matieres.count(WinRelationProfMatiere::Unite().Tampon()->Matiere) != 0;
          // Returning true stops the walk at the first subject in common.
          return enseigne;
        });
        if (!enseigne) continue;
      }
      TLigneChoix l;
      l.Professeur = p;
      l.Nom = WinProfesseur::LibelleProfesseur(p, 3).substr(0, 20);
      // The table is put back on the teacher, since fetching his name may have moved it and the
      // next two functions read the current one.
      WinProfesseur::Unite().AllerA(p);
      l.Apport = t.QuotiteService - WinProfesseur::AHEProfesseurCourant() -
                 WinProfesseur::DechargeProfesseurCourant();
      l.Utilise = utilise[p];
      l.HSMax = t.MaxHeuresServices;
      // A teacher is full once his hours reach what he brings plus his maximum of extra hours:
      // with 900 and 120, 1020 leaves him out and 1019 keeps him. The sum is made in 64 bits so
      // that it cannot overflow.
      if (FiltreLibres && static_cast<std::int64_t>(l.Utilise) >= static_cast<std::int64_t>(l.Apport) + l.HSMax)
        continue;
      if (!std::binary_search(possibles.begin(), possibles.end(), p)) {
        l.Refuse = true;
        l.Causes = WinCalRepartition::CausesEchecProfesseur(p);
      }
      lignes.push_back(std::move(l));
    }
  }
  WinCalRepartition::LibererTablesDeTravail();
  return lignes;
}

namespace {
// Kept well below the largest 32-bit value, so that adding a column's width to it does not
// overflow.
constexpr std::int32_t SansLimite = std::numeric_limits<std::int32_t>::max() / 4;
// A grid column: its initial widths and the tolerance either side.
constexpr TLargeursColonne Grille(const char* nom, std::array<std::int32_t, 7> i,
                                  std::array<std::int32_t, 7> t) {
  // The bounds are the initial width minus and plus the tolerance: 25 with 5 gives 20 to 30. An
  // empty tolerance list is filled with zeros, which makes the column's width fixed.
  TLargeursColonne c{nom, {}, {}, {}};
  for (std::size_t k = 0; k < 7; ++k) {
    c.Initiale[k] = i[k];
    c.Minimum[k] = i[k] - t[k];
    c.Maximum[k] = i[k] + t[k];
  }
  return c;
}
constexpr std::array<std::int32_t, 7> TolerancesLarges{10, 10, 20, 20, 30, 30, 40};
constexpr std::array<std::int32_t, 7> LargeursNoms{50, 70, 70, 110, 130, 150, 170};
}  // namespace

// These bounds are written in full because they do not lie at equal distances from the initial
// width: the first, 50, may go down to 40 and up to 70.
const TLargeursColonne LargeursProfesseurs[3] = {
    {"ColProfNomEtPrenom", {50, 70, 70, 110, 130, 150, 170}, {40, 40, 60, 60, 100, 120, 140},
     {70, 90, 90, 130, 150, 170, 190}},
    {"ColProfDisci", {30, 30, 52, 61, 76, 91, 106}, {25, 25, 40, 50, 60, 80, 90},
     {50, 50, 70, 80, 95, 110, 125}},
    {"ColProfHSMax", {25, 25, 45, 55, 70, 85, 100}, {25, 25, 35, 45, 60, 75, 90},
     {45, 45, 65, 75, 90, 105, 120}},
};
const TLargeursColonne LargeursMatieres[2] = {
    {"1", {16, 18, 20, 22, 24, 26, 28}, {16, 18, 20, 22, 24, 26, 28}, {16, 18, 20, 22, 24, 26, 28}},
    {"2", {80, 90, 90, 122, 138, 154, 170}, {60, 70, 70, 100, 120, 130, 150},
     {110, 120, 140, 170, 200, 220, 240}},
};
// The first column has equal bounds and cannot change; the other two have a minimum of 0 and can
// shrink to nothing.
const TLargeursColonne LargeursNiveaux[3] = {
    {"1", {20, 20, 20, 25, 27, 29, 31}, {20, 20, 20, 25, 27, 29, 31}, {20, 20, 20, 25, 27, 29, 31}},
    {"2", {90, 90, 100, 100, 110, 115, 120}, {0, 0, 0, 0, 0, 0, 0},
     {90, 90, 100, 110, 120, 120, 140}},
    {"3", {70, 70, 79, 82, 88, 94, 100}, {0, 0, 0, 0, 0, 0, 0}, {90, 90, 100, 110, 120, 120, 140}},
};
const TLargeursColonne LargeursIncompatibles[1] = {
    {"1", {70, 70, 79, 82, 88, 94, 100}, {0, 0, 0, 0, 0, 0, 0},
     {SansLimite, SansLimite, SansLimite, SansLimite, SansLimite, SansLimite, SansLimite}},
};
const TLargeursColonne LargeursGrille[9] = {
    Grille("ColonneVide", {10, 12, 14, 16, 18, 20, 20}, {}),
    Grille("ColCodeDiscipline", {40, 60, 60, 100, 110, 130, 150}, TolerancesLarges),
    Grille("ColServiceFacultatif", {14, 16, 18, 20, 22, 24, 26}, {}),
    Grille("ColDureeService", {25, 25, 45, 55, 70, 85, 100}, {5, 5, 10, 10, 15, 15, 20}),
    Grille("ColLibelleMatiere", {70, 70, 79, 82, 88, 94, 100}, TolerancesLarges),
    Grille("ColNomClasse", LargeursNoms, TolerancesLarges),
    Grille("ColNomProfSouhaite", LargeursNoms, TolerancesLarges),
    Grille("ColNomProfAffecte", LargeursNoms, TolerancesLarges),
    Grille("ColServiceVerrouille", {14, 16, 18, 20, 22, 24, 26}, {}),
};

// Brings the sum of the widths to the target by spreading single pixels over the columns. Widths
// 50 and 30, with maxima 60 and 31 and a target of 85, become 51 and 31 in the first round; then
// only the first column grows, up to 54.
std::vector<std::int32_t> AjusterLargeurs(std::vector<std::int32_t> largeurs,
                                          const std::vector<std::int32_t>& minima,
                                          const std::vector<std::int32_t>& maxima,
                                          std::int32_t cible) {
  // The shortest list sets how many columns can move. Widths beyond it are unchanged but still
  // count in the total.
  const std::size_t n = std::min({largeurs.size(), minima.size(), maxima.size()});
  std::int64_t total = 0;
  for (std::int32_t l : largeurs) total += l;
  // One pixel per column and per round: a round that moves none ends it.
  const auto ajuster = [&](std::int32_t pas, auto peutBouger) {
    bool bouge = true;
    // The target is tested before each pixel, so the total never passes it. When all columns are
    // at their limit, the round moves nothing and the result stays short of the target.
    while (bouge && (pas > 0 ? total < cible : total > cible)) {
      bouge = false;
      for (std::size_t c = 0; c < n && (pas > 0 ? total < cible : total > cible); ++c)
        if (peutBouger(c)) {
          largeurs[c] += pas;
          total += pas;
          bouge = true;
        }
    }
  };
  // At most one of the two calls does any work, since the total starts either below the target or
  // above it.
  ajuster(1, [&](std::size_t c) { return largeurs[c] < maxima[c]; });
  ajuster(-1, [&](std::size_t c) { return largeurs[c] > minima[c]; });
  return largeurs;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesWinAffRepartition);
  // The services' duration check, finding wrong durations, has every
  // service built again from the courses (the teachers' own subjects and
  // levels kept), then the teachers' remaining time.
  WinServiceRepartition::Liens.Reconstruire = [] {
    // The services must exist again before the remaining time is calculated, so the order of these
    // two calls matters.
    WinServiceRepartition::ConstruireServicesDepuisCours();
    WinServiceRepartition::CalculerDureesRestantes();
    return true;
  };
}

}  // namespace zem::WinAffRepartition
