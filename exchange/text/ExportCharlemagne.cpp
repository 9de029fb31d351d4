/*
 * Builds the whole text in memory, then writes it in one go. GenererBaseCharlemagne creates the
 * file, has ConstruireBaseCharlemagne fill a vector of lines and appends them. The build keeps a
 * strict order: the courses' visibility is set for the period, the preparation runs, then
 * RecenserCharlemagne notes in a TContexteCharlemagne the courses to export and the resources they
 * use. The resource sections and the course lines both filter on that context. Several tests read
 * the current record of shared tables, so the table must be positioned before they are called.
 */
#include "exchange/text/ExportCharlemagne.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>

#include "exchange/text/WinExpor.h"
#include "exchange/text/Zem2DBase.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem {
namespace {

namespace R = WinRelationCoursRessource;

// The keys given to the progress callback and to InformationCharlemagne are looked up among these
// texts, which InitialiserCharlemagne registers. A new step or message needs its entry here.
const Traduction::TTexte TextesCharlemagne[] = {
    {"WinExporGenerationBaseCharlemagneEnCours", "Génération de la base Charlemagne en cours..."},
    {"WinExporNomFichierIncorrect", "Nom de fichier incorrect."},
    {"WinExporEcritureFichierImpossible", "Ecriture du fichier impossible."},
    {"WinExporPreparationDesDonnees", "Préparation des données"},
    {"WinExporExportationDesProfesseurs", "Exportation des professeurs"},
    {"WinExporExportationDesClasses", "Exportation des classes"},
    {"WinExporExportationDesGroupes", "Exportation des groupes"},
    {"WinExporExportationDesParties", "Exportation des parties de classe"},
    {"WinExporExportationDesMatieres", "Exportation des matières"},
    {"WinExporExportationEtablissement", "Exportation de l'établissement"},
    {"WinExporExportationDesCours", "Exportation des cours"},
    {"WinExporExportationFinalisation", "Finalisation"},
};

void InformationCharlemagne(const char* cle) {
  VclDialogue::AfficherMessage(true, Traduction::Traduire(cle), "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// A value as a field: a tab or a line end would shift the fields.
std::string ChampCharlemagne(std::string_view v) {
  // Works on a copy and replaces one character by one, so the length stays the same: a CR LF
  // inside a name becomes two blanks.
  std::string s(v);
  for (char& c : s)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return s;
}

// The tab goes before each field but the first, so an empty field still holds its column: "12",
// "", "A" gives 12, two tabs, A.
std::string LigneCharlemagne(std::initializer_list<std::string> champs) {
  std::string l;
  bool premier = true;
  for (const std::string& c : champs) {
    if (!premier) l += '\t';
    premier = false;
    l += ChampCharlemagne(c);
  }
  return l;
}

std::string NombreCharlemagne(std::uint64_t n) { return std::to_string(n); }

// What one generation reads: the period's weeks and, per genre, the
// resources that have an exported course during them.
struct TContexteCharlemagne {
  // The set of weeks a link must touch to count; see PendantPeriode.
  TypeDomaineHebdomadaire Semaines;
  std::set<std::uint32_t> CoursExportes;
  // Indexed by the genre of the link, hence the range test before any insertion. The class entry
  // also receives the classes of the parts found.
  std::array<std::set<std::uint32_t>, R::NombreGenres> Ressources;
  // May hold the default subject; ConstruireBaseCharlemagne takes it out before the section is
  // written.
  std::set<std::uint32_t> Matieres;
};

// True when the two sets of weeks share at least one: a link on weeks 1 to 10 fails for a period
// of weeks 11 to 20 and passes for one of weeks 10 to 20.
bool PendantPeriode(const TRelationCoursRessource& l, const TypeDomaineHebdomadaire& s) {
  return !(l.DomaineRelation * s).Vide();
}

// Must run after the visibility and the preparation, because CoursCourantExportable reads the
// results of both. The courses are gathered first, since the links are then kept or dropped by
// their course.
void RecenserCharlemagne(TContexteCharlemagne& x) {
  auto& C = WinCours::Unite();
  // The walk below moves the current course, which CoursCourantExportable needs, so the position
  // is guarded.
  TGardePosition position(C);
  C.Parcourir(1, [&x, &C] {
    if (WinExpor::CoursCourantExportable()) x.CoursExportes.insert(C.NumeroCourant());
    return false;
  });
  const auto liens = R::Unite().Vue();
  const auto parties = WinPartieDeClasse::Unite().Vue();
  const auto cours = C.Vue();
  for (std::uint32_t n : R::Unite().NumerosDansLOrdre(1)) {
    const TRelationCoursRessource* l = liens.Si(n);
    // The genre test protects the array of sets from an index past its end.
    if (!l || !x.CoursExportes.count(l->Cours) || l->GenreRessource >= R::NombreGenres) continue;
    // Any week for the subjects of the teacher links.
    if (l->GenreRessource == R::Professeur && l->Matiere) x.Matieres.insert(l->Matiere);
    if (!PendantPeriode(*l, x.Semaines)) continue;
    x.Ressources[l->GenreRessource].insert(l->Ressource);
    if (l->GenreRessource == R::PartieDeClasse)
      if (const TPartieDeClasse* p = parties.Si(l->Ressource)) x.Ressources[R::Classe].insert(p->Classe);
  }
  // The course's own subject is added as well because a teacher link without a subject falls back
  // on it in the course lines.
  for (std::uint32_t c : x.CoursExportes)
    if (const TCours* k = cours.Si(c); k && k->Matiere) x.Matieres.insert(k->Matiere);
}

// A resource section: its title with the count, then a line per resource
// of the index that passes.
template <class U, class F>
void SectionCharlemagne(std::vector<std::string>& lignes, const char* titre, U& unite, std::uint32_t index,
             const std::set<std::uint32_t>& garder, F ligne) {
  // The numbers are collected before anything is written because the title line carries their
  // count. An empty section still gets its title, with 0.
  std::vector<std::uint32_t> n;
  for (std::uint32_t r : unite.NumerosDansLOrdre(index))
    if (garder.count(r)) n.push_back(r);
  lignes.push_back(LigneCharlemagne({titre, NombreCharlemagne(n.size())}));
  for (std::uint32_t r : n) lignes.push_back(ligne(unite.Vue()[r]));
}

std::string CodeCivilite(std::uint32_t civilite) {
  const TCivilite* c = WinCivilite::Unite().Vue().Si(civilite);
  // The label is compared with the translated default labels, so a title the user has reworded, an
  // empty one or a missing record gives "x".
  const std::string libelle = c ? c->Libelle.str() : std::string();
  if (!libelle.empty()) {
    const std::pair<const char*, const char*> codes[] = {{"WinCivilite/DefautM", "4"},
                                                         {"WinCivilite/DefautMlle", "3"},
                                                         {"WinCivilite/DefautMme", "2"},
                                                         {"WinCivilite/DefautMEtMme", "1"}};
    for (const auto& [cle, code] : codes)
      if (libelle == Traduction::Traduire(cle)) return code;
  }
  return "x";
}

std::string DateCharlemagne(TDateTime d) { return FormatDateTime("yyyymmdd", d); }

// The two letters of the k-th worked day of the week.
std::string CodeJourCharlemagne(int jour) {
  static const char* const noms[] = {"Lu", "Ma", "Me", "Je", "Ve", "Sa"};
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  // k counts the worked days met so far and moves only on those. With days 0, 1, 3 and 4 worked,
  // jour 2 is reached at i = 3 and gives "Je". A rank beyond the last worked day falls through to
  // "Di".
  int k = -1;
  for (int i = 0; i < 7; ++i)
    if (b.JoursOuvres[i] && ++k == jour) return i < 6 ? noms[i] : "Di";
  return "Di";
}

// Writes lines by course, then teacher, then division. A course with no teacher during the period
// gives no line, nor does a teacher for whom no group component, class or part is found.
void LignesDesCoursCharlemagne(std::vector<std::string>& lignes, const TContexteCharlemagne& x) {
  auto& C = WinCours::Unite();
  TGardePosition position(C);
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  const auto liens = R::Unite().Vue();
  const auto profs = WinProfesseur::Unite().Vue();
  const auto& horaires = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)].Horaires1;
  // Number 0 means no record and gives an empty field, which lets ajouter pass 0 for the group or
  // part that does not apply.
  auto ident = [](auto& unite, std::uint32_t n) { return n ? NombreCharlemagne(unite.Ident(n)) : std::string(); };
  // The title's place is reserved now and filled at the end, when the count is known. An index is
  // kept rather than a reference, since adding lines can reallocate the vector.
  const std::size_t titre = lignes.size();
  std::size_t nombre = 0;
  lignes.emplace_back();
  for (std::uint32_t c : C.NumerosDansLOrdre(WinCours::IndexMatiere)) {
    if (!x.CoursExportes.count(c) || !C.AllerA(c)) continue;
    // Copied, so that the later steps do not depend on the table's buffer staying on this course.
    const TCours k = *C.Tampon();
    // The course's links of one genre that touch the period; the pointers go into the view taken
    // above, which must outlive them.
    auto pendant = [&](std::uint8_t genre) {
      std::vector<const TRelationCoursRessource*> r;
      for (std::uint32_t l : R::RelationsDuCours(c, genre))
        if (const TRelationCoursRessource* y = liens.Si(l); y && PendantPeriode(*y, x.Semaines)) r.push_back(y);
      return r;
    };
    // One letter for the whole course, taken from its links and not from the teacher's precisions.
    // A group wins over a class, and a class over a part.
    const std::string genre = !pendant(R::Groupe).empty()    ? "G"
                              : !pendant(R::Classe).empty()  ? "C"
                              : !pendant(R::PartieDeClasse).empty() ? "P"
                                                              : "";
    const std::string_view libelleSemaine = k.Periode < WinFrequence::LibellesSemaine.size()
                                                ? WinFrequence::LibellesSemaine[k.Periode]
                                                : "";
    // Only the two fortnight labels give a letter, matching the A and B of the SEMAINE section;
    // any other frequency leaves the field empty.
    const std::string semaine = libelleSemaine == "Q1" ? "A" : libelleSemaine == "Q2" ? "B" : "";
    const std::int32_t place = WinCours::PlaceCoursCourant();
    std::string jour = "Di", debut, fin;
    // A place counts through the week: with 20 places a day, place 45 is day 2, place 5 of that
    // day. The first test also prevents a division by zero.
    if (b.PlacesParJour > 0 && place >= 0) {
      jour = CodeJourCharlemagne(place / b.PlacesParJour);
      const auto p = static_cast<std::size_t>(place % b.PlacesParJour);
      if (WinCours::EstPlace(k.Etat) && p < horaires.size()) {
        debut = WinExpor::HeureCharlemagne(horaires[p].Heure.vue());
        // The duration is in places: 3 places at 2 per hour make 90 minutes. If the label gave no
        // start, the end stays empty too.
        fin = WinExpor::HeureFinCharlemagne(debut, b.PlacesParHeure > 0 ? std::int64_t{k.Duree} * 60 / b.PlacesParHeure : 0);
      }
    }
    // The teachers in name order.
    std::vector<const TRelationCoursRessource*> enseignants = pendant(R::Professeur);
    std::stable_sort(enseignants.begin(), enseignants.end(), [&](auto* a, auto* z) {
      return WinProfesseur::Unite().Vue().Si(a->Ressource) && WinProfesseur::Unite().Vue().Si(z->Ressource) &&
             Xi::RangDe(WinProfesseur::Unite().Handle(), a->Ressource, WinProfesseur::IndexNoms) <
                 Xi::RangDe(WinProfesseur::Unite().Handle(), z->Ressource, WinProfesseur::IndexNoms);
    });
    for (const TRelationCoursRessource* l : enseignants) {
      // What accompanies the teacher: his precisions, else the course's
      // resources of that genre.
      std::array<std::vector<std::uint32_t>, R::NombreGenres> accompagne;
      // The precisions are found by the number of the link, which the record pointer does not
      // give. Both pointers come from the same view, so equal pointers mean the same link.
      std::uint32_t lien = 0;
      for (std::uint32_t n : R::RelationsDuCours(c, R::Professeur))
        if (liens.Si(n) == l) lien = n;
      WinPrecision::ParcourirPrecisionsDeRelation(
          lien,
          [&accompagne](void*) {
            const TPrecision& p = *WinPrecision::Unite().Tampon();
            if (p.GenreRessource >= 1 && p.GenreRessource < R::NombreGenres) accompagne[p.GenreRessource].push_back(p.Ressource);
            return false;
          },
          nullptr);
      // Computed before the loop because the loop fills these same lists; tested inside it, the
      // groups just added would keep the classes and parts out.
      const bool sansDivision = accompagne[R::Groupe].empty() && accompagne[R::Classe].empty() &&
                                accompagne[R::PartieDeClasse].empty();
      // Rooms and divisions fall back separately. A teacher whose precisions name only a room
      // keeps that room and takes the course's groups, classes and parts; one whose precisions
      // name a class takes no other division from the course.
      for (std::uint8_t g = R::Groupe; g < R::NombreGenres; ++g)
        if ((g == R::Salle && accompagne[g].empty()) || (g != R::Salle && sansDivision))
          for (const TRelationCoursRessource* y : pendant(g)) accompagne[g].push_back(y->Ressource);
      // The subject of the teacher's link comes before that of the course. The default subject
      // gives an empty field, as it is not listed in the MATIERE section.
      const std::uint32_t matiere = l->Matiere ? l->Matiere : k.Matiere;
      const std::string champMatiere = matiere && WinMatiere::Unite().Existe(matiere) &&
                                               matiere != WinMatiere::Unite().NumeroParDefaut()
                                           ? ident(WinMatiere::Unite(), matiere)
                                           : std::string();
      // A line has a single room field, so only the first room is written.
      const TSalle* salle = accompagne[R::Salle].empty() ? nullptr : WinSalle::Unite().Vue().Si(accompagne[R::Salle].front());
      const std::string professeur = profs.Si(l->Ressource) ? ident(WinProfesseur::Unite(), l->Ressource) : "";
      // Adds one line of eleven fields and counts it. The order of the fields is the format
      // itself; the last is the genre letter of the course.
      auto ajouter = [&](std::uint32_t classe, std::uint32_t groupe, std::uint32_t partie) {
        lignes.push_back(LigneCharlemagne({ident(WinClasse::Unite(), classe), semaine, jour, debut, fin, professeur,
                                ident(WinGroupe::Unite(), groupe), ident(WinPartieDeClasse::Unite(), partie),
                                champMatiere, salle ? salle->Nom.str() : std::string(), genre}));
        ++nombre;
      };
      // A group is spread over its components: one made of classes 3 and 4 and part 12 gives three
      // lines, the last with the class of part 12. A group without components gives none.
      for (std::uint32_t g : accompagne[R::Groupe]) {
        std::vector<std::uint32_t> classes, parties;
        WinRelationGroupeComposante::ParcourirComposantesDuGroupe(g, [&](std::uint8_t gc, std::uint32_t n) {
          (gc == WinRelationGroupeComposante::GenreClasse ? classes : parties).push_back(n);
          return false;
        });
        for (std::uint32_t k2 : classes) ajouter(k2, g, 0);
        for (std::uint32_t p : parties) ajouter(WinPartieDeClasse::Unite().Vue()[p].Classe, g, p);
      }
      for (std::uint32_t k2 : accompagne[R::Classe]) ajouter(k2, 0, 0);
      for (std::uint32_t p : accompagne[R::PartieDeClasse])
        ajouter(WinPartieDeClasse::Unite().Vue()[p].Classe, 0, p);
    }
  }
  lignes[titre] = LigneCharlemagne({"COURS", NombreCharlemagne(nombre)});
}

}  // namespace

bool TFichierExportTXT::Creer() {
  // Truncation empties a file that already exists. The stream closes on return, and AjouterLignes
  // opens the file again to append.
  std::ofstream f(FIO::VersChemin(nom_), std::ios::binary | std::ios::trunc);
  return static_cast<bool>(f);
}

bool TFichierExportTXT::AjouterLignes(const std::vector<std::string>& lignes) {
  // Binary mode keeps the CR LF as written; text mode on Windows would add a second CR.
  std::ofstream f(FIO::VersChemin(nom_), std::ios::binary | std::ios::app);
  for (const std::string& l : lignes) {
    if (!f) return false;
    f << l << "\r\n";
  }
  // Writes are buffered, so a full disk may show only here; the state must be read after the
  // flush.
  f.flush();
  return static_cast<bool>(f);
}

namespace WinExpor {

std::string HeureCharlemagne(std::string_view libelle) {
  std::size_t i = 0;
  // Takes at most two digits from the shared position i and leaves it on the first character not
  // taken.
  auto chiffres = [&libelle, &i] {
    std::string d;
    while (i < libelle.size() && std::isdigit(static_cast<unsigned char>(libelle[i])) && d.size() < 2) d += libelle[i++];
    return d;
  };
  const std::string h = chiffres();
  // A third digit, or a label that ends after the hours, is not a time: "123" and "8" both give an
  // empty string, while "8h5" gives "0805".
  if (h.empty() || i >= libelle.size() || std::isdigit(static_cast<unsigned char>(libelle[i]))) return {};
  ++i;  // the separator ("h", ":")
  const std::string m = chiffres();
  if (m.empty()) return {};
  return (h.size() == 1 ? "0" + h : h) + (m.size() == 1 ? "0" + m : m);
}

std::string HeureFinCharlemagne(const std::string& debut, std::int64_t minutes) {
  if (debut.size() != 4) return {};
  // Adds in minutes since midnight: "0830" and 90 give 600, so "1000"; "2330" and 90 give 1500, so
  // "2500".
  const std::int64_t t = std::stoi(debut.substr(0, 2)) * 60 + std::stoi(debut.substr(2, 2)) + minutes;
  const std::string h = std::to_string(t / 60), m = std::to_string(t % 60);
  return (h.size() < 2 ? "0" + h : h) + (m.size() < 2 ? "0" + m : m);
}

bool CoursCourantExportable() {
  // Judges the course the table stands on, so the caller must move there first; with no current
  // course the answer is false.
  const TCours* c = WinCours::Unite().Tampon();
  if (!c || WinCours::Unite().NumeroCourant() == 0) return false;
  return c->DansDomaine && c->StatutCours == WinCours::Enseignement && c->Parente != WinCours::CoursPereDeFils &&
         WinCours::EstPlace(c->Etat) && !Zem2DBase::CoursCourantReparti();
}

std::vector<std::string> ConstruireBaseCharlemagne(std::uint32_t periode,
                                                   const std::function<void(const char* cle)>& etapeSuivante) {
  // The callback is optional, and calling an empty std::function would throw.
  auto etape = [&etapeSuivante](const char* cle) {
    if (etapeSuivante) etapeSuivante(cle);
  };
  etape("WinExporPreparationDesDonnees");
  TContexteCharlemagne x;
  x.Semaines = WinPeriode::DomaineDeLaPeriode(periode);
  // Comes before the census, which keeps only visible courses; the displayed visibility is
  // computed again at the end.
  WinAffDomaine::ActualiserVisibiliteDesCoursPourPeriode(periode);
  Zem2DBase::PreparerExportation(false);
  std::vector<std::string> lignes;
  RecenserCharlemagne(x);
  auto ident = [](const auto& r) { return NombreCharlemagne(r.Ident); };
  etape("WinExporExportationDesProfesseurs");
  SectionCharlemagne(lignes, "PROFESSEUR", WinProfesseur::Unite(), WinProfesseur::IndexNoms, x.Ressources[R::Professeur],
          [&ident](const TProfesseur& p) {
            return LigneCharlemagne({ident(p), CodeCivilite(p.Civilite), MajusculesAnsi(p.Nom.vue()), p.Prenom.str()});
          });
  etape("WinExporExportationDesClasses");
  SectionCharlemagne(lignes, "CLASSE", WinClasse::Unite(), WinClasse::IndexNom, x.Ressources[R::Classe],
          [&ident](const TClasse& c) { return LigneCharlemagne({ident(c), c.Nom.str()}); });
  etape("WinExporExportationDesGroupes");
  SectionCharlemagne(lignes, "GROUPE", WinGroupe::Unite(), WinGroupe::IndexNom, x.Ressources[R::Groupe],
          [&ident](const TGroupe& g) { return LigneCharlemagne({ident(g), g.Nom.str()}); });
  etape("WinExporExportationDesParties");
  SectionCharlemagne(lignes, "PARTIE", WinPartieDeClasse::Unite(), WinPartieDeClasse::IndexPartitionNom,
          x.Ressources[R::PartieDeClasse], [&ident](const TPartieDeClasse& p) { return LigneCharlemagne({ident(p), p.Nom.str()}); });
  etape("WinExporExportationDesMatieres");
  std::set<std::uint32_t> matieres = x.Matieres;
  // The default subject stands for no subject and is removed from a copy, so the count in the
  // title leaves it out as well.
  matieres.erase(WinMatiere::Unite().NumeroParDefaut());
  SectionCharlemagne(lignes, "MATIERE", WinMatiere::Unite(), WinMatiere::IndexLibelleCode, matieres,
          [&ident](const TMatiere& m) { return LigneCharlemagne({ident(m), m.Libelle.str()}); });
  etape("WinExporExportationEtablissement");
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  // Without a main establishment, the week and holiday sections are left out too, since their
  // lines begin with its number.
  if (const TEtablissement* e = principal ? WinEtablissement::Unite().Vue().Si(principal) : nullptr) {
    const std::string rne = e->NumeroRNE.str();
    lignes.push_back("ETABLISSEMENT");
    lignes.push_back(LigneCharlemagne({rne, e->Nom.str()}));
    lignes.push_back("SEMAINE");
    const TypeDomaineHebdomadaire& b = WinPreference::InfosBaseCourante().SemainesQ2;
    // Weeks in SemainesQ2 are B and the others A; week 53 is added after the loop, always as A.
    for (int s = 1; s <= 52; ++s) lignes.push_back(LigneCharlemagne({rne, NombreCharlemagne(static_cast<unsigned>(s)), b.Contient(s) ? "B" : "A"}));
    lignes.push_back(LigneCharlemagne({rne, "53", "A"}));
    const std::vector<std::uint32_t> feries = WinJourFerie::Unite().NumerosDansLOrdre(WinJourFerie::IndexDateDebut);
    lignes.push_back(LigneCharlemagne({"CONGES", NombreCharlemagne(feries.size())}));
    for (std::uint32_t f : feries) {
      const TJourFerie& j = WinJourFerie::Unite().Vue()[f];
      lignes.push_back(LigneCharlemagne({rne, DateCharlemagne(j.DateDebut), DateCharlemagne(j.DateFin)}));
    }
  }
  etape("WinExporExportationDesCours");
  LignesDesCoursCharlemagne(lignes, x);
  etape("WinExporExportationFinalisation");
  // Compacted back without resuming a compaction nobody suspended.
  WinCours::CompacterCoursDIdentifiantPartage();
  WinAffDomaine::ActualiserVisibiliteDesCours();
  return lignes;
}

bool GenererBaseCharlemagne(const std::string& fichier, std::uint32_t periode) {
  TFichierExportTXT f(fichier);
  // Created before the long build, so a bad path is reported at once and the base is left
  // untouched.
  if (!f.Creer()) {
    InformationCharlemagne("WinExporNomFichierIncorrect");
    return false;
  }
  std::vector<std::string> lignes;
  {
    // The block closes the wait window before the file is written, so it is gone when an error
    // message appears.
    const auto fenetre = Patience::CreerFenetrePatience(Traduction::Traduire("WinExporGenerationBaseCharlemagneEnCours"), {});
    TAffichagePatience affichee(*fenetre);
    lignes = ConstruireBaseCharlemagne(periode, [&fenetre](const char* cle) {
      fenetre->SetTexteInfoProgression(Traduction::Traduire(cle));
    });
  }
  if (!f.AjouterLignes(lignes)) {
    InformationCharlemagne("WinExporEcritureFichierImpossible");
    return false;
  }
  return true;
}

void InitialiserCharlemagne() { Traduction::AjouterTextes(TextesCharlemagne); }

}  // namespace WinExpor
}  // namespace zem
