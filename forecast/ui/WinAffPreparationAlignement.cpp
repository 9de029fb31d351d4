/*
 * Prepares forecast services for the timetable: builds the subject by class grid, handles the
 * selection in it, groups services into alignments, assigns teachers, and finally turns forecast
 * courses into timetable courses. An aligned service points to an alignment subject, which belongs
 * to an alignment and carries the teachers. A forecast course belongs either to a service or to an
 * alignment. The functions share the current record of each table, which walks and creations move,
 * so numbers are saved and AllerA is called again before a record is written. The dialogs' working
 * objects load, are edited in memory, and write to the base in Valider.
 */
#include "forecast/ui/WinAffPreparationAlignement.h"

#include <algorithm>
#include <optional>
#include <set>

#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationAlignementMatiere.h"
#include "model/forecast/WinRelationCoursServicePrevisionnel.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/forecast/WinStructurePRV.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "app/noyau/WinAffichage.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinSousFamille.h"
#include "ui/lists/WinAffFamille.h"
#include "model/RangsIndex.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "framework/noyau/Patienc2.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/WinAffCoursCreation.h"

namespace zem::WinAffPreparationAlignement {

namespace {

namespace SP = WinServicePrevisionnel;
namespace CP = WinCoursPrevisionnel;
namespace AP = WinAlignementPrevisionnel;
namespace AM = WinAlignementMatierePrevisionnel;
namespace RA = WinRelationAlignementMatiere;
namespace RCS = WinRelationCoursServicePrevisionnel;
namespace RCR = WinRelationCoursRessource;
namespace C = WinCours;
using Traduction::Traduire;

// Texts with %d are filled by TraduireFormat from a 32-bit integer, so a placeholder and its
// argument must change together.
const Traduction::TTexte TextesWinAffPreparationAlignement[] = {
    {"FicAffPreparationAlignementSuppressionAlignementTousNiveaux",
     "Confirmez-vous la suppression de tous les alignements, sur tous les niveaux ?"},
    {"FicAffPreparationAlignementSuppressionAlignement",
     "Confirmez-vous la suppression des alignements des classes affichées ?"},
    {"WinAffPreparationAlignementAttentionSuppressionCoursNiveau",
     "Attention : les cours des classes affichées seront retirés de la grille, et ceux qu'une "
     "création précédente a faits pour ces prévisions seront remplacés."},
    {"WinAffPreparationAlignementAttentionSuppressionTousLesCours",
     "Attention : les cours de toutes les classes seront retirés de la grille, et ceux qu'une "
     "création précédente a faits pour ces prévisions seront remplacés."},
    {"WinAffPreparationAlignementChoixNom",
     "Les classes dédoublées seront partagées en deux demi-groupes, nommés :"},
    {"WinAffPreparationAlignementConfirmezVous", "Confirmez-vous la création des cours ?"},
    {"WinAffPreparationAlignementTtEnCours", "Création des cours en cours ..."},
    {"WinAffPreparationAlignementTermine", "La création des cours est terminée."},
    {"WinAffPreparationAlignementBasuleSurCours", "Voulez-vous afficher la liste des cours ?"},
    {"WinAffPreparationAlignementCoursCrees", "Cours créés : %d."},
    {"WinAffPreparationAlignementCreneauxArrondis",
     "Durées arrondies à la place (une place au moins) :"},
    {"WinAffPreparationAlignementRemarques", "Remarques de la création des cours :"},
    {"WinAffPreparationAlignementAutresRemarques", "... et %d autres remarques."},
};

// Works on a copy, so the values stay usable while later calls move the table's current record.
TServicePrevisionnel Lire(std::uint32_t service) {
  TServicePrevisionnel s{};
  SP::Unite().CopierArticle(service, &s);
  return s;
}

// Minutes of all three kinds together. Elsewhere the kinds are numbered 0 for whole class, 1 for
// split and 2 for reduced.
std::uint32_t Total(const TServicePrevisionnel& s) {
  return s.DureeClasse + s.DureeDedoublee + s.DureeReduite;
}

// Loops build this once and pass it on to the overloads that take it, rather than building the
// ranks again for each service.
TRangsIndex RangsProfesseurs() { return TRangsIndex(WinProfesseur::Unite(), WinProfesseur::IndexNoms); }

std::uint32_t AlignementMatiereDe(std::uint32_t service) {
  return SP::Unite().Valeur(service, &TServicePrevisionnel::AlignementMatierePrevisionnel);
}

}  // namespace

// ---- The grid

std::uint32_t TGrilleAlignement::Service(std::size_t ligne, std::size_t colonne,
                                         std::size_t tranche) const {
  // Rows and columns count from 0 but slices from 1, so slice 2 reads s[1]. Slice 0 or anything
  // out of range gives 0, meaning no service.
  if (ligne >= Lignes.size() || colonne >= Lignes[ligne].Services.size() || tranche == 0) return 0;
  const std::vector<std::uint32_t>& s = Lignes[ligne].Services[colonne];
  return tranche <= s.size() ? s[tranche - 1] : 0;
}

// The inverse of Service. The three outputs have a meaning only when the result is true; after a
// failure they hold wherever the search ended.
bool TGrilleAlignement::Position(std::uint32_t service, std::size_t& ligne, std::size_t& colonne,
                                 std::size_t& tranche) const {
  for (ligne = 0; ligne < Lignes.size(); ++ligne)
    for (colonne = 0; colonne < Lignes[ligne].Services.size(); ++colonne) {
      const std::vector<std::uint32_t>& s = Lignes[ligne].Services[colonne];
      const auto it = std::find(s.begin(), s.end(), service);
      if (it != s.end()) {
        tranche = static_cast<std::size_t>(it - s.begin()) + 1;
        return true;
      }
    }
  return false;
}

std::vector<std::uint32_t> TGrilleAlignement::TousLesServices() const {
  std::vector<std::uint32_t> v;
  for (const TLigneGrilleAlignement& l : Lignes)
    for (const std::vector<std::uint32_t>& c : l.Services) v.insert(v.end(), c.begin(), c.end());
  return v;
}

// Decides which services get a slice. A father with sons is left out because its sons carry the
// hours and would otherwise be counted beside it.
bool EstServiceDeLaGrille(std::uint32_t service) {
  const TServicePrevisionnel* s = SP::Unite().Vue().Si(service);
  if (!s || s->Desactive || s->Matiere == 0 || Total(*s) == 0) return false;
  if (s->Matiere == WinMatiere::NumeroMatiereParDefaut()) return false;
  return !(s->EstPere && s->NombreDeFils > 0);
}

std::vector<std::uint32_t> ProfesseursDuService(std::uint32_t service) {
  return ProfesseursDuService(service, RangsProfesseurs());
}

std::vector<std::uint32_t> ProfesseursDuService(std::uint32_t service, const TRangsIndex& rangs) {
  std::vector<std::uint32_t> profs;
  const TServicePrevisionnel s = Lire(service);
  // Once a service is aligned, its teachers are those linked to the alignment subject and its own
  // Professeur field is no longer read. Without an alignment there is at most one teacher, and the
  // default teacher counts as none.
  if (s.AlignementMatierePrevisionnel != 0) {
    RA::ParcourirProfesseursDeLAlignementMatiere(s.AlignementMatierePrevisionnel, [&] {
      profs.push_back(RA::Unite().Tampon()->Professeur);
      return false;
    });
  } else if (s.Professeur != 0 && s.Professeur != WinProfesseur::Unite().NumeroParDefaut()) {
    profs.push_back(s.Professeur);
  }
  // The fixed order matters to AppliquerProfesseursAuService, which compares two lists element by
  // element.
  rangs.Trier(profs);
  return profs;
}

std::vector<std::uint32_t> FamillesDeMatieres() {
  std::vector<std::uint32_t> v;
  if (!WinFamille::Unite().Handle()) return v;
  WinFamille::ParcourirFamillesDuGenre(
      WinFamille::FamMatiere,
      [&] {
        v.push_back(WinFamille::Unite().NumeroCourant());
        return false;
      },
      true);
  return v;
}

std::uint32_t FamilleDeTri() {
  const std::uint32_t f = WinAffFamille::FamilleAffichee();
  // Falls back to 0, no family sort, when the displayed family no longer exists or groups
  // something other than subjects.
  return f != 0 && WinFamille::Unite().Existe(f) && WinFamille::GenreFamille(f) == WinFamille::FamMatiere ? f : 0;
}

void ChoisirFamilleDeTri(std::uint32_t famille) {
  WinAffFamille::TFamillesAffichees& f = WinAffFamille::FamillesAffichees();
  const std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant;
  const std::uint8_t genre = WinAffichage::GenreListeCourante();
  // The choice is stored per work group and list kind; a pair outside the table is ignored.
  if (groupe < f.size() && genre < f[groupe].size()) f[groupe][genre] = famille;
}

// The classes are taken by value because they are sorted here. The columns follow that sorted
// order, and g.Classes gives the class of each column.
TGrilleAlignement ConstruireGrilleAlignement(std::vector<std::uint32_t> classes,
                                             std::uint32_t famille) {
  TGrilleAlignement g;
  TRangsIndex(WinClasse::Unite(), WinClasse::IndexNom).Trier(classes);
  g.Classes = classes;
  const TRangsIndex rangs(WinMatiere::Unite(), WinMatiere::IndexLibelleCode);
  const TRangsIndex profs = RangsProfesseurs();
  std::optional<TRangsIndex> sousFamilles;
  if (famille != 0 && WinSousFamille::Unite().Handle())
    sousFamilles.emplace(WinSousFamille::Unite(), WinSousFamille::IndexFamilleNom);
  // Subject -> per class, its services.
  std::map<std::uint32_t, std::vector<std::vector<std::uint32_t>>> parMatiere;
  for (std::size_t k = 0; k < classes.size(); ++k) {
    SP::ParcourirServicesPrevisionnelsDeLaClasse(
        classes[k],
        [&] {
          const std::uint32_t n = SP::Unite().NumeroCourant();
          if (!EstServiceDeLaGrille(n)) return false;
          auto& cellules = parMatiere[SP::Unite().Tampon()->Matiere];
          // Each row needs one cell per class even where the class lacks the subject. A subject
          // first met in the third of four classes gets four cells, the first two empty.
          cellules.resize(classes.size());
          cellules[k].push_back(n);
          return false;
        },
        true);
  }
  for (auto& [matiere, cellules] : parMatiere) {
    TLigneGrilleAlignement l;
    l.Matiere = matiere;
    l.RangMatiere = rangs.Rang(matiere);
    if (sousFamilles) {
      const std::uint32_t sf = WinAffFamille::SousFamilleDeLElement(famille, matiere);
      if (sf != 0) l.CleFamille = static_cast<std::int32_t>(sousFamilles->Rang(sf));
    }
    l.Services = std::move(cellules);
    for (std::vector<std::uint32_t>& c : l.Services) {
      // Sorted before the colours are read, so that Couleurs[k][i] describes Services[k][i]. The
      // number order also keeps the slices in a stable place from one build to the next.
      std::sort(c.begin(), c.end());
      std::vector<std::uint32_t> couleurs;
      for (const std::uint32_t s : c) {
        const std::uint32_t a = AlignementDuService(s);
        couleurs.push_back(a != 0 ? AP::Unite().Valeur(a, &TAlignementPrevisionnel::Couleur)
                                  : SansCouleur);
        // The teachers are stored by service with the grid, so a reader of the grid need not walk
        // the relations again.
        g.ProfesseursDuService[s] = ProfesseursDuService(s, profs);
      }
      l.Couleurs.push_back(std::move(couleurs));
    }
    g.Lignes.push_back(std::move(l));
  }
  // Rows without sub-family come last: (CleFamille unsigned, RangMatiere).
  std::sort(g.Lignes.begin(), g.Lignes.end(),
            [](const TLigneGrilleAlignement& a, const TLigneGrilleAlignement& b) {
              // The unsigned reading sends a negative key to the end: -1 becomes 4294967295.
              const auto fa = static_cast<std::uint32_t>(a.CleFamille);
              const auto fb = static_cast<std::uint32_t>(b.CleFamille);
              return fa != fb ? fa < fb : a.RangMatiere < b.RangMatiere;
            });
  return g;
}

// Minutes per teacher, counting services that have a forecast course, directly or through their
// alignment. Each teacher of an alignment subject gets the full minutes: a 60 minute service with
// two teachers adds 60 to both. Teachers without any counted service have no entry.
std::map<std::uint32_t, std::uint32_t> OccupationsPrevisionnelles() {
  std::map<std::uint32_t, std::uint32_t> occupations;
  // The teachers of each alignment subject, read once.
  std::map<std::uint32_t, std::vector<std::uint32_t>> parAlignementMatiere;
  RA::Unite().Parcourir(0, [&] {
    const TRelationAlignementMatiere& r = *RA::Unite().Tampon();
    parAlignementMatiere[r.AlignementMatierePrevisionnel].push_back(r.Professeur);
    return false;
  });
  std::set<std::uint32_t> avecCours, alignementsAvecCours;
  CP::Unite().Parcourir(0, [&] {
    const TCoursPrevisionnel& c = *CP::Unite().Tampon();
    // A course with an alignment is filed under it alone, even if it also names a service.
    if (c.AlignementPrevisionnel != 0) alignementsAvecCours.insert(c.AlignementPrevisionnel);
    else if (c.ServicePrevisionnel != 0) avecCours.insert(c.ServicePrevisionnel);
    return false;
  });
  const std::uint32_t parDefaut = WinProfesseur::Unite().NumeroParDefaut();
  SP::Unite().Parcourir(0, [&] {
    const TServicePrevisionnel& s = *SP::Unite().Tampon();
    // A father with sons is skipped, or its hours would be added again on top of theirs.
    if (s.Desactive || (s.EstPere && s.NombreDeFils > 0)) return false;
    const std::uint32_t minutes = Total(s);
    if (s.AlignementMatierePrevisionnel != 0) {
      const std::uint32_t a =
          AM::Unite().Valeur(s.AlignementMatierePrevisionnel, &TAlignementMatierePrevisionnel::AlignementPrevisionnel);
      // An aligned service is judged by the course of its alignment, since it has none of its own
      // there.
      if (!alignementsAvecCours.count(a)) return false;
      const auto it = parAlignementMatiere.find(s.AlignementMatierePrevisionnel);
      if (it != parAlignementMatiere.end())
        for (const std::uint32_t p : it->second) occupations[p] += minutes;
    } else if (s.Professeur != 0 && s.Professeur != parDefaut &&
               avecCours.count(SP::Unite().NumeroCourant())) {
      occupations[s.Professeur] += minutes;
    }
    return false;
  });
  return occupations;
}

// ---- Levels and classes

std::vector<std::uint32_t> NiveauxProposes() {
  // Levels come from two sources, the structures that plan at least one class and the existing
  // classes. The set removes those found in both before the sort by label.
  std::set<std::uint32_t> niveaux;
  const std::uint32_t parDefaut = WinNiveau::Unite().NumeroParDefaut();
  WinStructurePRV::Unite().Parcourir(0, [&] {
    const TStructurePRV& s = *WinStructurePRV::Unite().Tampon();
    if (s.NombreClasses != 0 && s.Niveau != 0 && s.Niveau != parDefaut) niveaux.insert(s.Niveau);
    return false;
  });
  WinClasse::Unite().Parcourir(0, [&] {
    const TClasse& c = *WinClasse::Unite().Tampon();
    if (!WinClasse::EstClasseParDefaut() && c.Niveau != 0 && c.Niveau != parDefaut)
      niveaux.insert(c.Niveau);
    return false;
  });
  std::vector<std::uint32_t> v(niveaux.begin(), niveaux.end());
  TRangsIndex(WinNiveau::Unite(), WinNiveau::IndexLibelle).Trier(v);
  return v;
}

// Level 0 stands for all levels; SupprimerAlignements and CreerCours use it to get every class but
// the default one.
std::vector<std::uint32_t> ClassesDuNiveau(std::uint32_t niveau) {
  std::vector<std::uint32_t> v;
  WinClasse::Unite().Parcourir(WinClasse::IndexNom, [&] {
    if (!WinClasse::EstClasseParDefaut() &&
        (niveau == 0 || WinClasse::Unite().Tampon()->Niveau == niveau))
      v.push_back(WinClasse::Unite().NumeroCourant());
    return false;
  });
  return v;
}

// ---- The selection

bool SelectionAlignable(const std::vector<std::uint32_t>& services) {
  // The three durations are compared separately: 60 whole plus 30 split does not match 90 whole,
  // although both total 90. Valider relies on this equality when it takes the hours of the first
  // line for all.
  if (services.size() < 2) return false;
  const TServicePrevisionnel a = Lire(services.front());
  return std::all_of(services.begin(), services.end(), [&](std::uint32_t n) {
    const TServicePrevisionnel b = Lire(n);
    return b.DureeClasse == a.DureeClasse && b.DureeDedoublee == a.DureeDedoublee &&
           b.DureeReduite == a.DureeReduite;
  });
}

// Goes through the alignment subject to the alignment; 0 when the service is not aligned.
std::uint32_t AlignementDuService(std::uint32_t service) {
  const std::uint32_t am = AlignementMatiereDe(service);
  return am == 0 ? 0 : AM::Unite().Valeur(am, &TAlignementMatierePrevisionnel::AlignementPrevisionnel);
}

bool SelectionEstUnAlignement(const std::vector<std::uint32_t>& services) {
  if (services.size() < 2) return false;
  const std::uint32_t a = AlignementDuService(services.front());
  // Without the test on 0, services that are all outside any alignment would pass as sharing one.
  return a != 0 && std::all_of(services.begin(), services.end(), [&](std::uint32_t n) {
           return AlignementDuService(n) == a;
         });
}

std::vector<std::uint32_t> ServicesDeLAlignement(const TGrilleAlignement& grille,
                                                 std::uint32_t alignement) {
  std::vector<std::uint32_t> v;
  if (alignement == 0) return v;
  for (const std::uint32_t s : grille.TousLesServices())
    if (AlignementDuService(s) == alignement) v.push_back(s);
  return v;
}

bool TSelectionAlignement::Contient(std::uint32_t service) const {
  // The binary search requires Services to stay sorted by number, which is why additions go
  // through lower_bound or a set.
  return std::binary_search(Services.begin(), Services.end(), service);
}

// A selected service brings in the others of its alignment that the grid shows, so an alignment is
// selected as a whole. The additions are gathered in a set because Services is being read, and the
// set hands them back sorted and without duplicates.
void TSelectionAlignement::CompleterAlignements(const TGrilleAlignement& grille) {
  std::set<std::uint32_t> s(Services.begin(), Services.end());
  for (const std::uint32_t n : Services)
    for (const std::uint32_t m : ServicesDeLAlignement(grille, AlignementDuService(n))) s.insert(m);
  Services.assign(s.begin(), s.end());
}

// A plain click, or the first one, replaces the selection. With ctrl, a click on a selected
// service takes it out and a click on another adds it. A click on an empty place changes nothing.
void TSelectionAlignement::Cliquer(const TGrilleAlignement& grille, std::size_t ligne,
                                   std::size_t colonne, std::size_t tranche, bool ctrl,
                                   bool modeAlignement) {
  const std::uint32_t service = grille.Service(ligne, colonne, tranche);
  if (service == 0) return;
  // Positions remember the clicked places as "row,column,slice", for example "2,0,1". Services
  // added by CompleterAlignements get no position; Restaurer finds them again through the clicked
  // one.
  std::string position = std::to_string(ligne);
  position += ",";
  position += std::to_string(colonne);
  position += ",";
  position += std::to_string(tranche);
  if (Services.empty() || !ctrl) {
    Services = {service};
    Positions = {position};
  } else if (Contient(service)) {
    // The service and its whole alignment leave.
    std::vector<std::uint32_t> partent = ServicesDeLAlignement(grille, AlignementDuService(service));
    partent.push_back(service);
    std::erase_if(Services, [&](std::uint32_t n) {
      return std::find(partent.begin(), partent.end(), n) != partent.end();
    });
    // Every position that led to a departing service goes too, including that of another member of
    // the alignment clicked earlier. Otherwise Restaurer would bring the alignment back. A text
    // that cannot be parsed is dropped.
    std::erase_if(Positions, [&](const std::string& p) {
      std::size_t l = 0, c = 0, t = 0;
      if (std::sscanf(p.c_str(), "%zu,%zu,%zu", &l, &c, &t) != 3) return true;
      const std::uint32_t n = grille.Service(l, c, t);
      return std::find(partent.begin(), partent.end(), n) != partent.end();
    });
  } else {
    // In alignment mode a service joins only with the same minutes of each kind and the same class
    // calendar as the first selected one. A refused click leaves the selection as it was. Outside
    // this mode there is no restriction.
    bool admis = true;
    if (modeAlignement) {
      const TServicePrevisionnel premier = Lire(Services.front());
      const TServicePrevisionnel s = Lire(service);
      admis = s.DureeClasse == premier.DureeClasse && s.DureeDedoublee == premier.DureeDedoublee &&
              s.DureeReduite == premier.DureeReduite &&
              WinClasse::Unite().Valeur(s.Classe, &TClasse::Calendrier) ==
                  WinClasse::Unite().Valeur(premier.Classe, &TClasse::Calendrier);
    }
    if (admis) {
      Services.insert(std::lower_bound(Services.begin(), Services.end(), service), service);
      Positions.push_back(position);
    }
  }
  CompleterAlignements(grille);
}

// Meant for a grid that was built again: the selection is read from the places clicked, not from
// the old service numbers. Places that are now empty are forgotten.
void TSelectionAlignement::Restaurer(const TGrilleAlignement& grille) {
  Services.clear();
  std::vector<std::string> gardees;
  for (const std::string& p : Positions) {
    std::size_t l = 0, c = 0, t = 0;
    if (std::sscanf(p.c_str(), "%zu,%zu,%zu", &l, &c, &t) != 3) continue;
    const std::uint32_t n = grille.Service(l, c, t);
    if (n == 0) continue;
    gardees.push_back(p);
    // Two saved places can lead to services already present, so the check keeps each number once.
    if (!Contient(n)) Services.insert(std::lower_bound(Services.begin(), Services.end(), n), n);
  }
  Positions = std::move(gardees);
  CompleterAlignements(grille);
}

// Hours in hundredths, rounded to the nearest, with a decimal comma and no trailing zero. 90
// minutes give (9000 + 30) / 60 = 150, shown "1,5"; 65 give 108, shown "1,08"; 120 give "2".
std::string TexteHeuresTranche(std::uint32_t minutes) {
  const std::uint32_t centiemes = (minutes * 100 + 30) / 60;
  std::string t = std::to_string(centiemes / 100);
  const std::uint32_t d = centiemes % 100;
  if (d != 0) {
    t += ",";
    t += static_cast<char>('0' + d / 10);
    if (d % 10 != 0) t += static_cast<char>('0' + d % 10);
  }
  return t;
}

std::size_t TrancheSousLaSouris(int x, int largeurCellule, std::size_t nombre) {
  if (nombre == 0) return 0;
  // At least one pixel per slice, which avoids a division by zero when there are more slices than
  // pixels. With a width of 100 and 3 slices, each takes 33; x = 99 would give slice 4, and the
  // final minimum brings it back to 3.
  const int largeur = std::max(largeurCellule / static_cast<int>(nombre), 1);
  const std::size_t t = static_cast<std::size_t>(std::max(x, 0) / largeur) + 1;
  return std::min(t, nombre);
}

// ---- Operations on services

std::uint32_t MatiereCommuneDesServices(const std::vector<std::uint32_t>& services) {
  if (services.empty()) return WinMatiere::NumeroMatiereParDefaut();
  const std::uint32_t m = SP::Unite().Valeur(services.front(), &TServicePrevisionnel::Matiere);
  for (const std::uint32_t s : services)
    if (SP::Unite().Valeur(s, &TServicePrevisionnel::Matiere) != m)
      return WinMatiere::NumeroMatiereParDefaut();
  return m;
}

// Moves the hours of one kind from the current father to a son. On success the callers take the
// current service as the one that carries these hours, so nothing may move the table between this
// call and that reading.
bool DetacherFilsDuService(int genre) {
  const std::uint32_t pere = SP::Unite().NumeroCourant();
  if (pere == 0 || !SP::Unite().AllerA(pere) || !SP::Unite().Tampon()->EstPere) return false;
  // The father leaves its alignment before its hours are divided, then is made current again,
  // since the call may have moved the table.
  if (SP::Unite().Tampon()->AlignementMatierePrevisionnel != 0) {
    SP::DesalignerServicePrevisionnelCourant();
    SP::Unite().AllerA(pere);
  }
  // Copied before the next call, because the son's head count and modality are taken from the
  // father.
  const TServicePrevisionnel p = *SP::Unite().Tampon();
  const std::uint32_t minutes = SP::DureeServicePrevisionnelCourant(genre);
  return WinServicePrev::AjouterServiceFils(minutes, p.Effectif, p.Modalite, genre);
}

// Gives the current service an alignment of its own, with one alignment subject to which teachers
// can be linked. The caller then reads the new alignment subject as the current record of its
// table.
bool AlignementIsole() {
  const std::uint32_t service = SP::Unite().NumeroCourant();
  if (service == 0) return false;
  const std::uint32_t matiere = SP::Unite().Tampon()->Matiere;
  if (!AP::CreerAlignementPrevisionnel(matiere, SansCouleur)) return false;
  const std::uint32_t alignement = AP::Unite().NumeroCourant();
  if (!AM::CreerAlignementMatierePrevisionnel(matiere, alignement)) {
    // Without its subject the alignment would stay empty in the base, so it is removed again.
    AP::Unite().Supprimer(alignement, false);
    return false;
  }
  const std::uint32_t am = AM::Unite().NumeroCourant();
  // The service must be current again before it is attached, as the creations work on other
  // records in between.
  SP::Unite().AllerA(service);
  return SP::ModifierAlignementMatiereServicePrevisionnelCourant(am);
}

void AppliquerProfesseursAuService(std::uint32_t service, std::vector<std::uint32_t> professeurs) {
  AppliquerProfesseursAuService(service, std::move(professeurs), RangsProfesseurs());
}

// Makes the given list the exact team of a service. An aligned service has its links adjusted;
// another is first put into an alignment of its own for each kind of hours, because several
// teachers can only be held by an alignment subject. Nothing is written when the team is
// unchanged.
void AppliquerProfesseursAuService(std::uint32_t service, std::vector<std::uint32_t> professeurs,
                                   const TRangsIndex& rangs) {
  // Sorted by number first so that unique sees duplicates side by side, then by rank to match the
  // order of ProfesseursDuService for the comparison.
  std::sort(professeurs.begin(), professeurs.end());
  professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
  rangs.Trier(professeurs);
  const std::vector<std::uint32_t> actuels = ProfesseursDuService(service, rangs);
  if (actuels == professeurs) return;
  if (!SP::Unite().Existe(service)) return;
  TServicePrevisionnel s = Lire(service);
  auto dans = [](const std::vector<std::uint32_t>& v, std::uint32_t n) {
    return std::find(v.begin(), v.end(), n) != v.end();
  };
  // 1. Those who leave lose their link to its alignment subject.
  if (s.AlignementMatierePrevisionnel != 0)
    for (const std::uint32_t p : actuels)
      if (!dans(professeurs, p) &&
          RA::AllerALaRelationAlignementMatiere(s.AlignementMatierePrevisionnel, p))
        RA::Unite().SupprimerCourant(false);
  // 2. The alignment subjects that receive the teachers.
  std::vector<std::uint32_t> receveurs;
  bool isoles = false;
  if (s.AlignementMatierePrevisionnel != 0) {
    receveurs.push_back(s.AlignementMatierePrevisionnel);
  } else {
    isoles = true;
    const std::uint32_t total = Total(s);
    // True when one kind covers part of the total. 60 whole and 30 split: 60 < 90, so true; 90
    // whole alone: false.
    const bool plusieursGenres = (s.DureeClasse != 0 && s.DureeClasse < total) ||
                                 (s.DureeDedoublee != 0 && s.DureeDedoublee < total) ||
                                 (s.DureeReduite != 0 && s.DureeReduite < total);
    // The course of a service of one kind of hours follows it into its
    // alignment; one of several kinds is made again per kind.
    std::uint32_t garde = 0;
    if (CP::AllerAuCoursPrevisionnel(service, 0)) {
      if (plusieursGenres)
        CP::SupprimerCoursPrevisionnelCourant(false);
      else
        garde = CP::Unite().NumeroCourant();
    }
    for (const int genre : {1, 0, 2}) {
      // The previous turn may have left a son current, so each kind starts again from the original
      // service.
      SP::Unite().AllerA(service);
      if (SP::DureeServicePrevisionnelCourant(genre) == 0) continue;
      // A father with hours of one kind only needs no son: it is aligned itself.
      if (plusieursGenres || SP::Unite().Tampon()->NombreDeFils > 0) {
        if (!DetacherFilsDuService(genre)) continue;
      }
      const std::uint32_t porteur = SP::Unite().NumeroCourant();
      if (!AlignementIsole()) continue;
      const std::uint32_t am = AM::Unite().NumeroCourant();
      const std::uint32_t alignement = AM::Unite().Tampon()->AlignementPrevisionnel;
      // The kept course is handed over once. Its service is cleared and its alignment set, as a
      // course stands for one or the other; garde then goes back to 0 so that no second alignment
      // can claim it.
      if (garde != 0 && CP::Unite().AllerA(garde)) {
        CP::Unite().Tampon()->ServicePrevisionnel = 0;
        CP::Unite().Tampon()->AlignementPrevisionnel = alignement;
        Xi::Modifier(CP::Unite().Handle());
        garde = 0;
      } else {
        CP::CreerCoursPrevisionnelDuService(porteur, alignement);
      }
      receveurs.push_back(am);
    }
  }
  // 3. The new teachers (every one when the service was just aligned alone).
  for (const std::uint32_t p : professeurs) {
    // A freshly made alignment subject has no links yet, so the teachers who stay must be linked
    // as well.
    if (!isoles && dans(actuels, p)) continue;
    // A service of several kinds has one receiver per kind, and each teacher is linked to all of
    // them.
    for (const std::uint32_t am : receveurs) RA::CreerRelationAlignementMatiere(p, am);
  }
}

void EnleverProfesseursDesServices(const std::vector<std::uint32_t>& services) {
  const TRangsIndex rangs = RangsProfesseurs();
  // An empty team unlinks the teachers of an aligned service but keeps the alignment. An unaligned
  // service that has a teacher gets an alignment of its own without links, after which its
  // Professeur field is no longer consulted.
  for (const std::uint32_t s : services) AppliquerProfesseursAuService(s, {}, rangs);
}

bool SupprimerAlignements(const std::vector<std::uint32_t>& classes, bool tousNiveaux,
                          bool demander) {
  using namespace VclDialogue;
  if (demander &&
      AfficherMessage(true,
                      Traduire(tousNiveaux ? "FicAffPreparationAlignementSuppressionAlignementTousNiveaux"
                                           : "FicAffPreparationAlignementSuppressionAlignement"),
                      "", gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  // For all levels, the list of classes received is ignored.
  const std::vector<std::uint32_t> concernees = tousNiveaux ? ClassesDuNiveau(0) : classes;
  // The alignments are collected before any is dissolved: the walks then read unchanged services,
  // and an alignment shared by several classes is dissolved once.
  std::set<std::uint32_t> alignements;
  for (const std::uint32_t c : concernees)
    SP::ParcourirServicesPrevisionnelsDeLaClasse(
        c,
        [&] {
          const std::uint32_t a = AlignementDuService(SP::Unite().NumeroCourant());
          if (a != 0) alignements.insert(a);
          return false;
        },
        true);
  for (const std::uint32_t a : alignements) AP::DissoudreAlignementPrevisionnel(a);
  return true;
}

// ---- The alignment dialog's working state

namespace {

TLigneAlignement LigneDe(std::uint32_t service) {
  const TServicePrevisionnel s = Lire(service);
  return {service, s.Classe, s.Matiere, Total(s), true};
}

// Kept lines come first, then subjects by label and classes by name. Valider takes the first kept
// line as its model, so this order also decides which one that is.
void TrierLignes(std::vector<TLigneAlignement>& lignes) {
  const TRangsIndex matieres(WinMatiere::Unite(), WinMatiere::IndexLibelleCode);
  const TRangsIndex classes(WinClasse::Unite(), WinClasse::IndexNom);
  std::stable_sort(lignes.begin(), lignes.end(), [&](const TLigneAlignement& a, const TLigneAlignement& b) {
    if (a.DansAlignement != b.DansAlignement) return a.DansAlignement;
    const std::uint32_t ma = matieres.Rang(a.Matiere), mb = matieres.Rang(b.Matiere);
    if (ma != mb) return ma < mb;
    return classes.Rang(a.Classe) < classes.Rang(b.Classe);
  });
}

// Adds the missing numbers and sorts again. The teams stay in teacher order whatever the order in
// which the services were read.
void AjouterSansDoublon(std::vector<std::uint32_t>& v, const std::vector<std::uint32_t>& autres,
                        const TRangsIndex& rangs) {
  for (const std::uint32_t n : autres)
    if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
  rangs.Trier(v);
}

// A service out of any alignment with a course of its own made from its minutes.
void CoursPropre(std::uint32_t service) {
  if (!SP::Unite().AllerA(service)) return;
  if (SP::Unite().Tampon()->AlignementMatierePrevisionnel != 0)
    SP::ModifierAlignementMatiereServicePrevisionnelCourant(0);
  if (!CP::AllerAuCoursPrevisionnel(service, 0)) CP::CreerCoursPrevisionnelDuService(service, 0);
}

}  // namespace

// Loads the selected services along with all the services of the alignments they belong to, even
// those outside the selection. Nothing is written to the base until Valider.
void TEditionAlignement::Charger(std::uint32_t alignement, const std::vector<std::uint32_t>& services,
                                 std::uint32_t couleur) {
  lignes_.clear();
  equipes_.clear();
  alignements_.clear();
  avecModele_ = false;
  // The first course found serves as the model. It is copied now because Valider deletes the
  // courses before it creates the new ones.
  for (const std::uint32_t s : services)
    if (CP::AllerAuCoursPrevisionnelDuService(s)) {
      CP::Unite().CopierArticle(CP::Unite().NumeroCourant(), &modele_);
      avecModele_ = true;
      break;
    }
  std::vector<std::uint32_t> charges;
  for (const std::uint32_t s : services) {
    const std::uint32_t a = AlignementDuService(s);
    if (a == 0) {
      charges.push_back(s);
      continue;
    }
    // An alignment reached through several services is loaded once, and its number is kept because
    // Valider deletes it.
    if (std::find(alignements_.begin(), alignements_.end(), a) != alignements_.end()) continue;
    alignements_.push_back(a);
    SP::ParcourirServicesPrevisionnelsDeLAlignement(a, [&] {
      charges.push_back(SP::Unite().NumeroCourant());
      return false;
    });
  }
  const TRangsIndex profs = RangsProfesseurs();
  for (const std::uint32_t s : charges) {
    if (std::any_of(lignes_.begin(), lignes_.end(), [&](const TLigneAlignement& l) { return l.Service == s; }))
      continue;
    lignes_.push_back(LigneDe(s));
    // The team belongs to the subject and not to the line: two services of one subject, with
    // teachers 4 and 7, give that subject the team 4 and 7.
    AjouterSansDoublon(equipes_[lignes_.back().Matiere], ProfesseursDuService(s, profs), profs);
  }
  TrierLignes(lignes_);
  if (alignement != 0) {
    TAlignementPrevisionnel a{};
    AP::Unite().CopierArticle(alignement, &a);
    Matiere = a.Matiere;
    Couleur = a.Couleur;
  } else {
    Matiere = MatiereCommuneDesServices(services);
    // A colour passed by the caller wins. Otherwise one is chosen from the level of the first
    // service; with no service there is no level to choose from.
    Couleur = couleur != SansCouleur || services.empty()
                  ? couleur
                  : AP::ChoisirCouleurAlignementPrevisionnel(
                        WinServicePrev::NiveauServicePrevisionnel(services.front()));
  }
}

std::vector<TLigneAlignement> TEditionAlignement::LignesGardees() const {
  std::vector<TLigneAlignement> v;
  for (const TLigneAlignement& l : lignes_)
    if (l.DansAlignement) v.push_back(l);
  return v;
}

// The line is only marked and moves after the kept ones. It must remain in lignes_, since Valider
// still has to give the service a course of its own.
void TEditionAlignement::Enlever(const std::vector<std::uint32_t>& services) {
  for (TLigneAlignement& l : lignes_)
    if (std::find(services.begin(), services.end(), l.Service) != services.end()) l.DansAlignement = false;
  TrierLignes(lignes_);
}

std::vector<std::uint32_t> TEditionAlignement::ProfesseursDeLaMatiere(std::uint32_t matiere) const {
  const auto it = equipes_.find(matiere);
  return it == equipes_.end() ? std::vector<std::uint32_t>{} : it->second;
}

void TEditionAlignement::ChangerProfesseurs(std::uint32_t matiere,
                                            std::vector<std::uint32_t> professeurs) {
  std::vector<std::uint32_t>& e = equipes_[matiere];
  // Replaces the team instead of adding to it, and removes duplicates from the list received.
  e.clear();
  AjouterSansDoublon(e, professeurs, RangsProfesseurs());
}

// Rebuilds everything: old courses and alignments are removed, new alignments are created per kind
// of hours, then services left outside get their own course. The order matters, because a service
// must be free before it joins a new alignment.
void TEditionAlignement::Valider() {
  // Copied before the writes, and in the displayed order, so front() is the first kept line.
  const std::vector<TLigneAlignement> gardees = LignesGardees();
  // 1. The courses of the lines and the loaded alignments go; the services
  // are out of any alignment.
  for (const TLigneAlignement& l : lignes_) {
    if (!SP::Unite().AllerA(l.Service)) continue;
    // A line taken out does not lose a course of its own here; CoursPropre later creates one only
    // where none is left.
    if (l.DansAlignement) CP::SupprimerCoursPrevisionnelDuServiceCourant();
    if (SP::Unite().Tampon()->AlignementMatierePrevisionnel != 0)
      SP::ModifierAlignementMatiereServicePrevisionnelCourant(0);
  }
  for (const std::uint32_t a : alignements_)
    if (AP::Unite().AllerA(a)) {
      CP::SupprimerCoursPrevisionnelDeLAlignementCourant();
      AP::Unite().Supprimer(a, false);
    }
  // 2. Fewer than two lines: the alignment is undone.
  if (gardees.size() < 2) {
    for (const TLigneAlignement& l : lignes_) CoursPropre(l.Service);
    return;
  }
  // 3. One alignment per kind of hours of the first line.
  const TServicePrevisionnel premier = Lire(gardees.front().Service);
  const std::uint32_t total = Total(premier);
  const std::uint32_t matiere = Matiere != 0 ? Matiere : WinMatiere::NumeroMatiereParDefaut();
  std::vector<std::uint32_t> collectes;
  bool reduitFait = false;
  std::vector<std::uint32_t> sansAlignement;
  // Split hours, then reduced, then whole class. The whole class comes last because its colour
  // depends on whether an alignment for reduced hours was made before it.
  for (const int genre : {1, 2, 0}) {
    const std::uint32_t duree = genre == 0 ? premier.DureeClasse
                                : genre == 1 ? premier.DureeDedoublee
                                             : premier.DureeReduite;
    if (duree == 0) continue;
    if (!AP::CreerAlignementPrevisionnel(matiere, Couleur)) continue;
    const std::uint32_t alignement = AP::Unite().NumeroCourant();
    // The alignment for reduced hours already uses Couleur, so the one for whole class hours asks
    // for another colour.
    if (genre == 0 && reduitFait)
      AP::ModifierCouleurAlignementPrevisionnelCourant(AP::ChoisirCouleurAlignementPrevisionnel(
          WinServicePrev::NiveauServicePrevisionnel(gardees.front().Service)));
    if (genre == 2) reduitFait = true;
    // The last service that joined; it stays 0 if none did.
    std::uint32_t dernier = 0;
    for (const TLigneAlignement& l : gardees) {
      // One alignment subject per subject and alignment. The second line of a subject finds the
      // one the first line made, so the teachers are linked once, at its creation.
      if (!AM::AllerALAlignementMatierePrevisionnel(l.Matiere, alignement)) {
        if (!AM::CreerAlignementMatierePrevisionnel(l.Matiere, alignement)) {
          sansAlignement.push_back(l.Service);
          continue;
        }
        const std::uint32_t am = AM::Unite().NumeroCourant();
        for (const std::uint32_t p : ProfesseursDeLaMatiere(l.Matiere))
          RA::CreerRelationAlignementMatiere(p, am);
      }
      const std::uint32_t am = AM::Unite().NumeroCourant();
      if (!SP::Unite().AllerA(l.Service)) continue;
      // A father of several kinds gives the kind to a son; one of one kind is aligned itself.
      if (duree != total && SP::Unite().Tampon()->EstPere && !DetacherFilsDuService(genre)) continue;
      const std::uint32_t porteur = SP::Unite().NumeroCourant();
      // Services that carry split hours beside other kinds are noted here; their alignments are
      // dissolved at the end of the method.
      if (genre == 1 && duree != total) collectes.push_back(porteur);
      SP::Unite().AllerA(porteur);
      SP::ModifierAlignementMatiereServicePrevisionnelCourant(am);
      dernier = porteur;
    }
    // An alignment that no service joined is removed, and no course is made for it.
    if (dernier == 0) {
      AP::Unite().Supprimer(alignement, false);
      continue;
    }
    // One course stands for the whole alignment. Any of its services can provide the minutes, as
    // they are equal.
    CP::CreerCoursPrevisionnelDuService(dernier, alignement);
    // The course the user shaped follows when it stands for these hours.
    if (duree == total && avecModele_ && CP::AllerAuCoursPrevisionnel(0, alignement))
      CP::ModifierTablesCoursPrevisionnelCourant(modele_);
  }
  // Lines taken out, and those no alignment took, keep their hours.
  for (const TLigneAlignement& l : lignes_)
    if (!l.DansAlignement) CoursPropre(l.Service);
  for (const std::uint32_t s : sansAlignement) {
    // Read again because the turns above may have aligned the service or given it sons. If its
    // hours are already carried that way, it needs no course of its own.
    TServicePrevisionnel x = Lire(s);
    if (x.AlignementMatierePrevisionnel == 0 && !(x.EstPere && x.NombreDeFils > 0)) CoursPropre(s);
  }
  // Several noted services can share an alignment. Once it has been dissolved through the first,
  // the check passes over those that are already out.
  for (const std::uint32_t s : collectes)
    if (SP::Unite().AllerA(s) && SP::Unite().Tampon()->AlignementMatierePrevisionnel != 0)
      AP::DissoudreAlignementDuServiceCourant();
}

// ---- The teacher assignment's working state

void TAffectationProfesseurs::Charger(const std::vector<std::uint32_t>& services) {
  // Unlike the alignment dialog, this loads just the services received, without the others of
  // their alignments.
  lignes_.clear();
  equipes_.clear();
  const TRangsIndex profs = RangsProfesseurs();
  for (const std::uint32_t s : services) {
    lignes_.push_back(LigneDe(s));
    AjouterSansDoublon(equipes_[lignes_.back().Matiere], ProfesseursDuService(s, profs), profs);
  }
  TrierLignes(lignes_);
}

std::vector<std::uint32_t> TAffectationProfesseurs::ProfesseursDeLaMatiere(std::uint32_t matiere) const {
  const auto it = equipes_.find(matiere);
  return it == equipes_.end() ? std::vector<std::uint32_t>{} : it->second;
}

void TAffectationProfesseurs::ChangerProfesseurs(std::uint32_t matiere,
                                                 std::vector<std::uint32_t> professeurs) {
  std::vector<std::uint32_t>& e = equipes_[matiere];
  e.clear();
  AjouterSansDoublon(e, professeurs, RangsProfesseurs());
}

// Each service receives the whole team of its subject. With teacher 4 on one service and 7 on
// another of the same subject, validating gives both teachers to both services, even if the team
// was not edited.
void TAffectationProfesseurs::Valider() {
  const TRangsIndex profs = RangsProfesseurs();
  for (const TLigneAlignement& l : lignes_)
    AppliquerProfesseursAuService(l.Service, ProfesseursDeLaMatiere(l.Matiere), profs);
}

// ---- The timetable courses

std::string NomDemiGroupe(std::uint32_t classe, std::uint8_t nommage, int moitie) {
  // Values 2 and 3 put the class name in front, 1 and 3 use the letter G, the others P. For class
  // "6A" and the first half, 0 gives "P1", 1 gives "G1", 2 gives "6AP1" and 3 gives "6AG1". The
  // name is cut to 12 characters so that the two that tell the halves apart always fit within 16.
  std::string nom;
  if (nommage >= 2) {
    nom = WinClasse::Unite().Valeur(classe, &TClasse::Nom);
    if (nom.size() > 12) nom.resize(12);
  }
  nom += (nommage == 1 || nommage == 3) ? "G" : "P";
  nom += moitie == 1 ? "1" : "2";
  if (nom.size() > 16) nom.resize(16);
  return nom;
}

// Finds or creates the partition, then the part within it, so a second run reuses the same halves
// if the naming is the same. 0 means that one could not be created, and the caller then falls back
// on the whole class.
std::uint32_t DemiGroupe(std::uint32_t classe, std::uint8_t nommage, int moitie) {
  static const char* const NomPartition = "Dédoublement";
  if (!WinPartition::AllerALaPartitionDeNom(classe, NomPartition) &&
      !WinPartition::CreerPartition(NomPartition, classe, false))
    return 0;
  const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
  const std::string nom = NomDemiGroupe(classe, nommage, moitie);
  if (WinPartieDeClasse::AllerALaPartieDeClasseDeNom(partition, nom) ||
      WinPartieDeClasse::CreerPartieDeClasse(nom, classe, partition, false))
    return WinPartieDeClasse::Unite().NumeroCourant();
  return 0;
}

namespace {

// State of one run: the naming, the report, the numbers of the courses made, and the teachers
// already read.
struct TCreation {
  std::uint8_t Nommage = 3;
  TBilanCreation Bilan;
  std::vector<std::uint32_t> Crees;
  // The teachers of each service, read once for the run: a service's
  // teachers do not change while its courses are made.
  TRangsIndex Rangs = RangsProfesseurs();
  std::map<std::uint32_t, std::vector<std::uint32_t>> Equipes;
  const std::vector<std::uint32_t>& Professeurs(std::uint32_t service) {
    const auto it = Equipes.find(service);
    if (it != Equipes.end()) return it->second;
    // Inserting into a std::map does not move the other entries, so references returned earlier
    // stay valid.
    return Equipes[service] = ProfesseursDuService(service, Rangs);
  }
};

void RetirerDeLaGrille(std::uint32_t cours) {
  if (!C::AllerAuCours(cours)) return;
  // When the hook is set it does the whole removal on the course just made current. Without it,
  // the state and the place are reset here and the record written.
  if (C::ServicesFormes.RetirerCoursDeLaGrille) {
    C::ServicesFormes.RetirerCoursDeLaGrille();
    return;
  }
  TCours& k = *C::Unite().Tampon();
  if (k.Etat == C::NonPlace) return;
  k.Etat = C::NonPlace;
  k.Place = C::PlaceNonPlace();
  Xi::Modifier(C::Unite().Handle());
}

// One pass of a slot: the resources of the description for that half (0
// whole, 1 first half, 2 second half), the courses made.
struct TPasse {
  std::uint32_t Matiere = 0;
  std::uint8_t Modalite = 0;
  std::vector<std::uint32_t> Services;
  std::uint32_t Minutes = 0, Nombre = 0, Periode = 2;
  int Moitie = 0;
  std::string Libelle;  // for the report of a rounded slot
};

// Number 0 means no resource. The search before the addition lets callers pass the same class or
// teacher for several services without doubling the node.
void Noeud(TSelectionCours& s, std::uint8_t categorie, std::uint32_t numero, std::int32_t sousCle = 0) {
  if (numero == 0) return;
  if (WinRubri::ChercherNoeud(static_cast<std::int32_t>(numero), sousCle, categorie, s.Noeuds.get()))
    return;
  WinRubri::AjouterNoeud(static_cast<std::int32_t>(numero), sousCle, 1, categorie, s);
}

std::string LibelleCreneau(const std::vector<std::uint32_t>& services, std::uint32_t minutes);
std::string LibelleDuCreneau(const TPasse& p) { return LibelleCreneau(p.Services, p.Minutes); }

// Builds one selection from the subject, classes or halves, and teachers of the pass, then creates
// Nombre courses from it. Each course is linked to its forecast services, and its teachers receive
// their subject and precisions.
void CreerPasse(TCreation& c, const TPasse& p) {
  if (p.Services.empty() || p.Nombre == 0) return;
  const std::int32_t parHeure =
      std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure, 1);
  // Computed in 64 bits so that minutes times places cannot overflow.
  const std::int64_t exact = static_cast<std::int64_t>(p.Minutes) * parHeure;
  // Rounds down, with at least one place. At 2 places per hour, 90 minutes give exactly 3; 50
  // minutes give 100 / 60 = 1 and are reported; 20 minutes give 0, raised to 1 and reported.
  std::int32_t places = static_cast<std::int32_t>(exact / 60);
  if (exact % 60 != 0 || places < 1) {
    c.Bilan.CreneauxArrondis.push_back(p.Libelle);
    places = std::max(places, 1);
  }
  TSelectionCours s;
  WinRubri::ReinitialiserSelection(s);
  Noeud(s, WinRubri::CategorieMatiere, p.Matiere, p.Modalite);
  std::vector<std::uint32_t> dejaVues;
  std::vector<std::uint32_t> parties;
  for (const std::uint32_t n : p.Services) {
    const TServicePrevisionnel sv = Lire(n);
    if (p.Moitie == 0) {
      Noeud(s, WinRubri::CategorieClasse, sv.Classe);
    } else {
      // The same class met again takes its other half.
      int moitie = p.Moitie;
      // Exchanges 1 and 2, so two services of the same class in one pass occupy both halves
      // instead of the same one twice.
      if (std::find(dejaVues.begin(), dejaVues.end(), sv.Classe) != dejaVues.end())
        moitie = 3 - moitie;
      dejaVues.push_back(sv.Classe);
      const std::uint32_t partie = DemiGroupe(sv.Classe, c.Nommage, moitie);
      if (partie != 0)
        Noeud(s, WinRubri::CategoriePartie, partie);
      else
        Noeud(s, WinRubri::CategorieClasse, sv.Classe);
    }
    for (const std::uint32_t prof : c.Professeurs(n)) Noeud(s, WinRubri::CategorieProfesseur, prof);
  }
  s.Duree = places;
  s.Semaine = p.Periode == CP::UneSemaineSurDeux ? WinFrequence::SemaineQ : WinFrequence::SemaineAB;
  // The first service decides the weighting for the whole pass.
  const std::uint32_t ponderation = Lire(p.Services.front()).Ponderation;
  if (ponderation != 0) WinPonderation::Unite().AllerA(ponderation);
  // The creation's messages are kept for the end message, named by the slot.
  std::vector<std::string> dits;
  // While this handler is installed, messages are stored instead of shown, each once, and answered
  // by ReponseSansAffichage so that the run does not stop on a question.
  const VclDialogue::TProcAfficherMessage precedente = VclDialogue::DefinirProcAfficherMessage(
      [&dits](bool, const std::string& texte, const std::string& titre, std::uint8_t, TBoutonsMessage boutons,
              QWidget*, std::int32_t, std::int32_t, std::int32_t, bool) {
        std::string m = titre;
        if (!m.empty() && !texte.empty()) m += " : ";
        m += texte;
        if (std::find(dits.begin(), dits.end(), m) == dits.end()) dits.push_back(m);
        return VclDialogue::ReponseSansAffichage(boutons);
      });
  // Puts the former handler back on every way out. It is declared after dits, so it is destroyed
  // first and the handler never outlives the list it refers to.
  struct TRetour {
    const VclDialogue::TProcAfficherMessage& p;
    ~TRetour() { VclDialogue::DefinirProcAfficherMessage(p); }
  } retour{precedente};
  // Libelle is empty in the second pass of a split slot, so the label is rebuilt for the remarks.
  const std::string creneau = p.Libelle.empty() ? LibelleDuCreneau(p) : p.Libelle;
  auto noter = [&] {
    for (const std::string& m : dits) {
      std::string r = creneau;
      r += " : ";
      r += m;
      c.Bilan.Remarques.push_back(r);
    }
    // Emptied after each course, so a remark raised again by the next course is recorded again.
    dits.clear();
  };
  for (std::uint32_t k = 0; k < p.Nombre; ++k) {
    const bool cree = WinAffCours::CreerCoursDeSelection(s, WinDomaine::AnneeComplete, 0);
    // Called before the test, so that the messages of a creation that failed are kept as well.
    noter();
    // The following courses would use the same selection, so the pass stops at the first failure;
    // those already made remain.
    if (!cree) break;
    const std::uint32_t cours = C::Unite().NumeroCourant();
    c.Crees.push_back(cours);
    ++c.Bilan.CoursCrees;
    // What the run made, so that the next run replaces it.
    for (const std::uint32_t n : p.Services) {
      TRelationCoursServicePrevisionnel& r = *RCS::Unite().Tampon();
      RCS::Unite().Initialiser(&r);
      r.Cours = cours;
      r.ServicePrevisionnel = n;
      // This flag is what CreerCours tests in its next run: links with false lead to courses it
      // may delete, links with true are left alone.
      r.CreationManuelle = false;
      RCS::Unite().InsererCourant();
    }
    // A teacher of another subject of the alignment teaches it on the course.
    for (const std::uint32_t n : p.Services) {
      const TServicePrevisionnel sv = Lire(n);
      // The course carries a single subject, that of the pass. The relation of a teacher whose
      // service has another subject is changed to that one.
      if (sv.Matiere == p.Matiere) continue;
      for (const std::uint32_t prof : c.Professeurs(n))
        if (RCR::AllerALaRelationDuCours(cours, RCR::Professeur, prof))
          RCR::ModifierMatiereRelationCourante(sv.Matiere);
    }
    // Outside a split pass, a teacher of one subject only is given, by
    // precisions, the classes of his subject: not those of the others.
    if (p.Moitie == 0) {
      // Example: subject 1 with class A, subject 2 with classes A and B. The teacher of subject 1
      // alone gets a precision for B, but none for A, which he also teaches.
      std::map<std::uint32_t, std::set<std::uint32_t>> classesParMatiere;
      std::map<std::uint32_t, std::set<std::uint32_t>> matieresDuProf;
      for (const std::uint32_t n : p.Services) {
        const TServicePrevisionnel sv = Lire(n);
        classesParMatiere[sv.Matiere].insert(sv.Classe);
        for (const std::uint32_t prof : c.Professeurs(n)) matieresDuProf[prof].insert(sv.Matiere);
      }
      if (classesParMatiere.size() > 1)
        for (const auto& [prof, matieres] : matieresDuProf) {
          // A teacher of several subjects of the alignment gets no precision.
          if (matieres.size() != 1) continue;
          const std::set<std::uint32_t>& siennes = classesParMatiere[*matieres.begin()];
          if (!RCR::AllerALaRelationDuCours(cours, RCR::Professeur, prof)) continue;
          // The relation's number is saved because the precisions attach to it and the loop below
          // makes several.
          const std::uint32_t lien = RCR::Unite().NumeroCourant();
          for (const auto& [matiere, classes] : classesParMatiere) {
            if (matieres.count(matiere)) continue;
            for (const std::uint32_t classe : classes)
              if (!siennes.count(classe) &&
                  WinPrecision::CreerPrecision(lien, cours, prof, classe, RCR::Classe)) {
                WinPrecision::Unite().Tampon()->NbRessources = 1;
                Xi::Modifier(WinPrecision::Unite().Handle());
              }
          }
        }
    }
  }
}

// For example "6A Maths 55 min", from the first service alone; an alignment is therefore named
// after one of its classes. Without services, the minutes alone remain.
std::string LibelleCreneau(const std::vector<std::uint32_t>& services, std::uint32_t minutes) {
  std::string t;
  if (!services.empty()) {
    const TServicePrevisionnel s = Lire(services.front());
    t = WinClasse::Unite().Valeur(s.Classe, &TClasse::Nom);
    t += " ";
    t += WinMatiere::Unite().Libelle(s.Matiere);
    t += " ";
  }
  t += std::to_string(minutes);
  t += " min";
  return t;
}

// Turns one forecast course into passes. The services come from the alignment or from the single
// service, deactivated ones are left out, and each piece of the tables with a count above 0 then
// gives one pass, or two when it is split.
void CreerCoursDuCoursPrevisionnel(TCreation& c, std::uint32_t numero) {
  TCoursPrevisionnel cp{};
  if (!CP::Unite().CopierArticle(numero, &cp)) return;
  TPasse base;
  if (cp.AlignementPrevisionnel != 0) {
    base.Matiere = AP::Unite().Valeur(cp.AlignementPrevisionnel, &TAlignementPrevisionnel::Matiere);
    SP::ParcourirServicesPrevisionnelsDeLAlignement(cp.AlignementPrevisionnel, [&] {
      base.Services.push_back(SP::Unite().NumeroCourant());
      return false;
    });
    // Filtered after the walk, because Lire is then free to use the table.
    std::erase_if(base.Services, [](std::uint32_t n) { return Lire(n).Desactive; });
  } else {
    if (!SP::Unite().Existe(cp.ServicePrevisionnel)) return;
    const TServicePrevisionnel s = Lire(cp.ServicePrevisionnel);
    if (s.Desactive) return;
    base.Matiere = s.Matiere;
    base.Modalite = s.ModaliteDElection;
    base.Services.push_back(cp.ServicePrevisionnel);
  }
  if (base.Services.empty()) return;
  for (std::size_t k = 0; k < NombrePiecesCoursPrevisionnel; ++k) {
    if (cp.TableNombreCours[k] == 0) continue;
    TPasse p = base;
    p.Minutes = cp.TableDureeCours[k];
    p.Nombre = cp.TableNombreCours[k];
    p.Periode = cp.TablePeriodeCours[k];
    p.Libelle = LibelleCreneau(p.Services, p.Minutes);
    // A split piece is made once for each half, so a count of 2 gives 4 courses.
    if (cp.TableGenreDureeCours[k] == 1) {
      p.Moitie = 1;
      CreerPasse(c, p);
      p.Moitie = 2;
      p.Libelle.clear();  // one report per slot
      TBilanCreation& b = c.Bilan;
      const std::size_t avant = b.CreneauxArrondis.size();
      CreerPasse(c, p);
      // The second pass has the same minutes and would report the same rounding, so what it added
      // is cut off.
      b.CreneauxArrondis.resize(avant);
    } else {
      CreerPasse(c, p);
    }
  }
}

bool CoursPrevisionnelDuNiveau(std::uint32_t numero, std::uint32_t niveau) {
  // Level 0 accepts every forecast course.
  if (niveau == 0) return true;
  TCoursPrevisionnel cp{};
  if (!CP::Unite().CopierArticle(numero, &cp)) return false;
  if (cp.Niveau == niveau) return true;
  // A course without level belongs to the level of its services' classes.
  if (cp.Niveau != 0 && cp.Niveau != WinNiveau::Unite().NumeroParDefaut()) return false;
  bool du = false;
  SP::ParcourirServicesPrevisionnelsDuCoursPrevisionnel(numero, [&] {
    du = WinClasse::Unite().Valeur(SP::Unite().Tampon()->Classe, &TClasse::Niveau) == niveau;
    // Stops at the first service, whose class decides for the whole course.
    return true;
  });
  return du;
}

}  // namespace

// Replaces the result of an earlier run. The forecast courses are chosen first, then old courses
// are deleted, the remaining ones are taken off the grid, and new ones are created. An empty list
// of classes means no restriction by class.
TBilanCreation CreerCours(const std::vector<std::uint32_t>& classes, std::uint32_t niveau,
                          std::uint8_t nommage) {
  TCreation c;
  c.Nommage = nommage;
  std::vector<std::uint32_t> coursPrev;
  // The numbers are copied before filtering, since the filters move the same tables.
  CP::Unite().Parcourir(0, [&] {
    coursPrev.push_back(CP::Unite().NumeroCourant());
    return false;
  });
  std::erase_if(coursPrev, [&](std::uint32_t n) { return !CoursPrevisionnelDuNiveau(n, niveau); });
  // Classes picked by hand: the forecast courses of those classes only.
  if (!classes.empty())
    std::erase_if(coursPrev, [&](std::uint32_t n) {
      bool dedans = false;
      SP::ParcourirServicesPrevisionnelsDuCoursPrevisionnel(n, [&] {
        dedans = std::find(classes.begin(), classes.end(), SP::Unite().Tampon()->Classe) != classes.end();
        // One service of a listed class is enough to keep the forecast course, and the walk stops
        // there. An alignment that spans listed and unlisted classes is therefore treated as a
        // whole.
        return dedans;
      });
      return !dedans;
    });
  // 1. What the previous run made for these forecast courses goes.
  std::set<std::uint32_t> anciens;
  for (const std::uint32_t n : coursPrev)
    SP::ParcourirServicesPrevisionnelsDuCoursPrevisionnel(n, [&] {
      RCS::ParcourirCoursDuService(
          SP::Unite().NumeroCourant(),
          [&] {
            if (!RCS::Unite().Tampon()->CreationManuelle) anciens.insert(RCS::Unite().Tampon()->Cours);
            return false;
          },
          false);
      return false;
    });
  for (const std::uint32_t k : anciens)
    if (C::Unite().Supprimer(k, false)) ++c.Bilan.CoursRemplaces;
  // 2. The user's own courses of the classes are taken out of the grid.
  const std::vector<std::uint32_t> concernees = classes.empty() ? ClassesDuNiveau(0) : classes;
  // Listed after the deletion above, so courses already replaced are not counted as removed from
  // the grid. The set keeps a course shared by several classes from being handled twice.
  std::set<std::uint32_t> aRetirer;
  for (const std::uint32_t classe : concernees) {
    TListeNumeros liste{};
    Traces::InitialiserListe(liste);
    RCR::ListerCoursDeRessourceEtLiees(RCR::Classe, classe, liste, WinDomaine::AnneeComplete);
    // The list counts from 1 to Nombre inclusive. Its values are copied because it is freed for
    // each class.
    for (std::uint32_t i = 1; i <= liste.Nombre; ++i) aRetirer.insert(liste.Valeur(i));
    Traces::LibererListe(liste);
  }
  for (const std::uint32_t k : aRetirer) {
    TCours x{};
    if (!C::Unite().CopierArticle(k, &x)) continue;
    // Counted before the removal, which changes the state; a course that was not placed is not
    // counted.
    if (x.Etat != C::NonPlace) ++c.Bilan.CoursRetires;
    RetirerDeLaGrille(k);
  }
  // 3. The forecast courses turned into courses.
  for (const std::uint32_t n : coursPrev) CreerCoursDuCoursPrevisionnel(c, n);
  // 4. The pedagogical weights of the classes reach the subjects the new
  // courses teach them.
  WinInfoPoids::MettreAJourRelationsDesCours(WinInfoPoids::TNumeros(c.Crees.begin(), c.Crees.end()), false,
                                             nullptr);
  return c.Bilan;
}

// Asks for confirmation and for the naming of the halves, runs the creation, then shows the report
// and offers to open the course list. False means that the user declined and nothing was created.
bool CreerCoursDepuisPrevisions(bool unNiveau, const std::vector<std::uint32_t>& classes,
                                std::uint32_t niveau) {
  using namespace VclDialogue;
  std::string texte = Traduire(unNiveau ? "WinAffPreparationAlignementAttentionSuppressionCoursNiveau"
                                        : "WinAffPreparationAlignementAttentionSuppressionTousLesCours");
  texte += "\r\n\r\n";
  texte += Traduire("WinAffPreparationAlignementChoixNom");
  std::uint8_t& choix = WinParametreUtilisateur::Parametres().NommagePartie;
  // The dialog works on a copy, so the user's stored naming changes only after a yes.
  std::uint8_t voulu = choix;
  const std::int32_t r =
      Services.ConfirmerPartition
          ? Services.ConfirmerPartition(voulu, "", texte,
                                        Traduire("WinAffPreparationAlignementConfirmezVous"))
          : AfficherMessage(true, texte, Traduire("WinAffPreparationAlignementConfirmezVous"),
                            gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo)));
  if (r != mrYes) return false;
  choix = voulu;
  TBilanCreation bilan;
  Patienc2::ExecuterAvecPatience(Traduire("WinAffPreparationAlignementTtEnCours"), [&] {
    // For all levels, an empty list and level 0 are passed, which CreerCours reads as no
    // restriction.
    bilan = CreerCours(unNiveau ? classes : std::vector<std::uint32_t>{}, unNiveau ? niveau : 0,
                       choix);
  });
  std::string fin = Traduire("WinAffPreparationAlignementTermine");
  fin += " ";
  fin += Traduction::TraduireFormat("WinAffPreparationAlignementCoursCrees",
                                    static_cast<std::int32_t>(bilan.CoursCrees));
  if (!bilan.CreneauxArrondis.empty()) {
    fin += "\r\n";
    fin += Traduire("WinAffPreparationAlignementCreneauxArrondis");
    for (const std::string& l : bilan.CreneauxArrondis) {
      fin += "\r\n - ";
      fin += l;
    }
  }
  if (!bilan.Remarques.empty()) {
    fin += "\r\n";
    fin += Traduire("WinAffPreparationAlignementRemarques");
    // Limits the length of the message: with 20 remarks, 15 are listed and the last line announces
    // 5 others.
    constexpr std::size_t Montrees = 15;
    for (std::size_t i = 0; i < bilan.Remarques.size() && i < Montrees; ++i) {
      fin += "\r\n - ";
      fin += bilan.Remarques[i];
    }
    if (bilan.Remarques.size() > Montrees) {
      fin += "\r\n";
      fin += Traduction::TraduireFormat("WinAffPreparationAlignementAutresRemarques",
                                        static_cast<std::int32_t>(bilan.Remarques.size() - Montrees));
    }
  }
  fin += "\r\n";
  fin += Traduire("WinAffPreparationAlignementBasuleSurCours");
  // The hook is tested after the answer, so the question is asked even when no list can be opened,
  // and a yes then has no effect.
  if (AfficherMessage(true, fin, "", gmConfirmation,
                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes &&
      Services.AfficherListeCours)
    Services.AfficherListeCours();
  return true;
}

// Registers the texts, then declares the two hooks that let other code supply the partition dialog
// and the course list.
void Initialiser() {
  Traduction::AjouterTextes(TextesWinAffPreparationAlignement);
  Crochets::Declarer("WinAffPreparationAlignement::Services", "zem_forecast_ui", Services,
                     {ZEM_CROCHET(TServices, ConfirmerPartition, "FicConfiPartition"),
                      ZEM_CROCHET(TServices, AfficherListeCours, "FicAffPreparationAlignement")});
}

}  // namespace zem::WinAffPreparationAlignement
