/*
 * Lists the services taught to one class as rows, with subject, teacher, discipline, mode and
 * hours. Remplir rebuilds the rows and the class total, adds a total row for a subject held by
 * several services, then calls CalculerCles, which gives the rows their sort keys and reorders
 * them. The text methods turn a row into display strings; teacher and discipline are read again
 * from the service record through the row's service number. A service number of 0 marks a total
 * row throughout.
 */
#include "forecast/ui/WinAffRepartitionEquipePedagogique.h"

#include <algorithm>
#include <map>
#include <set>

#include "model/services/WinRelationServiceRepartClasse.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/RangsIndex.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"

namespace zem::WinAffRepartitionEquipePedagogique {

namespace {

using Traduction::Traduire;
constexpr std::int32_t Infini = 2147483647;

const Traduction::TTexte TextesEquipe[] = {
    {"FicAffRepartitionEquipePedagogiqueTotal", " Total : "},
};

// A rank, the largest value for a record not in the index.
std::int32_t Rang(const TRangsIndex& rangs, std::uint32_t n) {
  // The unsigned rank is capped before the cast, so that a huge value sorts last instead of
  // turning negative.
  const std::uint32_t r = rangs.Rang(n);
  return r >= static_cast<std::uint32_t>(Infini) ? Infini : static_cast<std::int32_t>(r);
}

TServiceRepartition Service(std::uint32_t n) {
  TServiceRepartition s{};
  WinServiceRepartition::Unite().CopierArticle(n, &s);
  return s;
}

std::string Heures(std::int32_t centiemes) { return TCustomTime::DureeEnChaine(centiemes, true, false); }

}  // namespace

// The first formation of the class that has the subject decides, and later ones are not consulted.
// A class without formation gives 1, whereas 0 means that none of its formations has the subject.
std::uint8_t ModaliteDeLaMatiere(std::uint32_t classe, std::uint32_t matiere) {
  std::vector<std::uint32_t> mefs;
  WinRelationClasseMEF::ParcourirMEFDeLaClasse(classe, [&] {
    mefs.push_back(WinRelationClasseMEF::Unite().Tampon()->MEF);
    return false;
  });
  if (mefs.empty()) return 1;
  for (const std::uint32_t mef : mefs) {
    std::uint8_t modalite = 0;
    bool trouvee = false;
    WinRelationMatiereMEF::ParcourirRelationsMatiereMEFDuMEF(mef, [&] {
      const TRelationMatiereMEF& r = *WinRelationMatiereMEF::Unite().Tampon();
      if (r.Matiere != matiere) return false;
      modalite = r.ModaliteDElection;
      trouvee = true;
      return true;
    });
    if (trouvee) return modalite;
  }
  return 0;
}

void TEquipe::Remplir(std::uint32_t classe) {
  lignes_.clear();
  total_ = 0;
  const TRangsIndex rangs(WinMatiere::Unite(), WinMatiere::IndexLibelleCode);
  std::vector<std::uint32_t> services;
  WinRelationServiceRepartClasse::ParcourirServicesDeLaClasse(classe, [&] {
    services.push_back(WinRelationServiceRepartClasse::Unite().Tampon()->ServiceRepart);
    return false;
  });
  // Sorted first because unique only drops adjacent duplicates; a service linked twice would
  // otherwise be counted twice in the hours.
  std::sort(services.begin(), services.end());
  services.erase(std::unique(services.begin(), services.end()), services.end());
  std::map<std::uint32_t, std::uint8_t> modalites;
  for (const std::uint32_t n : services) {
    const TServiceRepartition s = Service(n);
    TLigneEquipe l;
    l.Matiere = s.Matiere;
    l.RangMatiere = static_cast<std::uint32_t>(Rang(rangs, s.Matiere));
    l.ServiceRepartition = n;
    l.Heures = s.DureeService;
    // The mode is looked up once per subject, as the search walks the formations' relations.
    if (!modalites.count(s.Matiere)) modalites[s.Matiere] = ModaliteDeLaMatiere(classe, s.Matiere);
    l.Modalite = modalites[s.Matiere];
    // Summed before the total rows are added, so that no hours count twice.
    total_ += l.Heures;
    lignes_.push_back(l);
  }
  // A subject of several services: a total row, its services as details.
  std::map<std::uint32_t, std::vector<std::size_t>> parMatiere;
  // Positions are kept rather than pointers, since adding total rows below may reallocate the
  // vector.
  for (std::size_t i = 0; i < lignes_.size(); ++i) parMatiere[lignes_[i].RangMatiere].push_back(i);
  for (const auto& [rang, rangees] : parMatiere) {
    if (rangees.size() < 2) continue;
    TLigneEquipe t;
    t.RangMatiere = rang;
    t.Matiere = lignes_[rangees.front()].Matiere;
    t.Modalite = lignes_[rangees.front()].Modalite;
    for (const std::size_t i : rangees) {
      lignes_[i].EstDetail = true;
      // Two services of 300 and 150 become details under a total row of 450, while total_ grows by
      // nothing more.
      t.Heures += lignes_[i].Heures;
    }
    lignes_.push_back(t);
  }
  CalculerCles(1);
}

// Reorders lignes_ itself, so a row position obtained before the call may designate another row
// afterwards.
void TEquipe::CalculerCles(int colonne) {
  const TRangsIndex profs(WinProfesseur::Unite(), WinProfesseur::IndexNoms);
  const TRangsIndex disciplines(WinDiscipline::Unite(), WinDiscipline::IndexNom);
  // Rows without a total first (by subject, then service), each detail
  // then takes the key of its subject's total.
  std::map<std::uint32_t, std::int32_t> cleDuTotal;
  for (TLigneEquipe& l : lignes_) {
    if (l.EstDetail) continue;
    const TServiceRepartition s = l.ServiceRepartition ? Service(l.ServiceRepartition) : TServiceRepartition{};
    switch (colonne) {
      case 1:
        l.CleTri = static_cast<std::int32_t>(l.RangMatiere);
        if (l.ServiceRepartition) l.CleTri += Rang(profs, s.Professeur) == Infini ? 0 : Rang(profs, s.Professeur);
        break;
      // Mode 0 goes last, after the real modes.
      case 2: l.CleTri = l.Modalite == 0 ? Infini : l.Modalite; break;
      // A total row has no teacher of its own and goes last, taking its details with it; the
      // discipline column does the same.
      case 3: l.CleTri = l.ServiceRepartition ? Rang(profs, s.Professeur) : Infini; break;
      case 4: l.CleTri = l.ServiceRepartition ? Rang(disciplines, s.Discipline) : Infini; break;
      case 5: l.CleTri = l.Heures; break;
      default: l.CleTri = 0; break;
    }
    if (l.ServiceRepartition == 0) cleDuTotal[l.RangMatiere] = l.CleTri;
  }
  // Needs the first pass finished, since a detail may precede its total. By hours, details of 300
  // and 150 both take 450 and so follow a lone row of 400.
  for (TLigneEquipe& l : lignes_)
    if (l.EstDetail) l.CleTri = cleDuTotal[l.RangMatiere];
  // By key, subject, then service: a subject's total (service 0) before its services.
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TLigneEquipe& a, const TLigneEquipe& b) {
    if (a.CleTri != b.CleTri) return a.CleTri < b.CleTri;
    // Keeps a subject's rows together when different subjects share a key, such as equal hours.
    if (a.RangMatiere != b.RangMatiere) return a.RangMatiere < b.RangMatiere;
    return a.ServiceRepartition < b.ServiceRepartition;
  });
}

std::string TEquipe::TexteTotalEquipe() const { return Heures(total_); }

std::string TEquipe::TexteMatiereEquipe(const TLigneEquipe& l) { return WinMatiere::Unite().Libelle(l.Matiere); }

std::string TEquipe::TexteModaliteEquipe(const TLigneEquipe& l) {
  static const char* const Lettres[] = {"", "S", "O", "F", "N", "X"};
  // The bound is tested before indexing; mode 0 and values above 5 both show as blank.
  return l.Modalite <= 5 ? Lettres[l.Modalite] : "";
}

std::string TEquipe::TexteEnseignantEquipe(const TLigneEquipe& l) {
  if (l.ServiceRepartition == 0) return {};
  return WinProfesseur::LibelleProfesseur(Service(l.ServiceRepartition).Professeur, 2);
}

std::string TEquipe::TexteDisciplineEquipe(const TLigneEquipe& l, bool avecLibelle) {
  if (l.ServiceRepartition == 0) return {};
  const std::uint32_t d = Service(l.ServiceRepartition).Discipline;
  // Existence is tested before the name is read, and an unnamed discipline stays blank even when
  // its label is requested.
  if (!WinDiscipline::Unite().Existe(d) || WinDiscipline::Unite().Valeur(d, &TDiscipline::Nom).empty())
    return {};
  return avecLibelle ? WinDiscipline::NomEtLibelleDiscipline(d, " ") : WinDiscipline::Unite().Valeur(d, &TDiscipline::Nom);
}

std::string TEquipe::TexteHeuresEquipe(const TLigneEquipe& l) { return Heures(l.Heures); }

void Initialiser() { Traduction::AjouterTextes(TextesEquipe); }

}  // namespace zem::WinAffRepartitionEquipePedagogique
