/*
 * Turns a placement model into text files of tab-separated fields with CRLF line ends. A first
 * pass over the course links collects the teachers, classes and rooms in use, which become the
 * list files; a second pass gathers the same links into one row per course; the rules go last,
 * into MODELE.tsv. Rows of different files refer to one another by the names that Nom builds, so a
 * prefix or a digit count changed in one place has to change in all. A failed write does not stop
 * the rest: it is remembered and returned at the end.
 */
#include "tests/generateur/DossierEcole.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <vector>

namespace zem::generateur {

namespace {

// The number is padded with zeros to at least `chiffres` digits and is not cut: Nom("PROF", 7, 3)
// is "PROF007", Nom("M", 120, 2) is "M120".
std::string Nom(const char* prefixe, std::uint32_t numero, int chiffres) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%s%0*u", prefixe, chiffres, numero);
  return texte;
}

// Multiplying before dividing keeps the part hours: 3 places at 2 an hour make 180 / 2 = 90
// minutes, "1h30". A rate of zero is read as one place an hour, and a fraction of a minute is
// dropped.
std::string Duree(std::int32_t places, std::int32_t placesParHeure) {
  const std::int32_t minutes = places * 60 / std::max(1, placesParHeure);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%dh%02d", minutes / 60, minutes % 60);
  return texte;
}

// The fields joined by tabs.
std::string Ligne(std::initializer_list<std::string> champs) {
  std::string ligne;
  for (const std::string& c : champs) {
    // The first field is known by its address, not by the line being empty: a teacher's row starts
    // with an empty field and still needs the tab after it.
    if (&c != champs.begin()) ligne += '\t';
    ligne += c;
  }
  return ligne;
}

}  // namespace

bool EcrireDossierEcole(const TEcolePlacable& e, const std::string& dossier) {
  namespace fs = std::filesystem;
  std::error_code erreur;
  // The error code is not looked at: in a folder that could not be made the streams fail to open,
  // and `ecrire` turns that into a false result.
  fs::create_directories(dossier, erreur);
  const TModelePlacement& m = e.Modele;
  std::set<std::uint32_t> matieres, professeurs, classes, salles;
  // Links count from 1, so entry 0 is passed over. The sets give one row per resource, in
  // ascending number, however many courses it has; a resource without a link is not listed.
  for (std::uint32_t l = 1; l < m.LienCours.size(); ++l) {
    const std::uint32_t r = m.LienRessource[l];
    if (m.LienGenre[l] == GenreProfesseur) professeurs.insert(r);
    if (m.LienGenre[l] == GenreClasse) classes.insert(r);
    if (m.LienGenre[l] == GenreSalle) salles.insert(r);
  }
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) matieres.insert(m.Matiere[c]);
  bool ecrit = true;
  const auto ecrire = [&](const char* nom, const std::vector<std::string>& lignes) {
    std::ofstream flux(fs::path(dossier) / nom, std::ios::binary | std::ios::trunc);
    for (const std::string& l : lignes) flux << l << "\r\n";
    // The flush comes before the test because a short file may still sit in the stream's buffer,
    // where a full disk would go unseen. Once false, the flag stays false.
    ecrit = ecrit && static_cast<bool>(flux.flush());
  };
  std::vector<std::string> lignes;
  for (const std::uint32_t k : matieres) lignes.push_back(Ligne({Nom("M", k, 2), Nom("Matiere ", k, 2)}));
  ecrire("EXP_MAT.txt", lignes);
  lignes.clear();
  for (const std::uint32_t p : professeurs) lignes.push_back(Ligne({"", Nom("PROF", p, 3)}));
  ecrire("EXP_PROF.txt", lignes);
  lignes.clear();
  for (const std::uint32_t s : salles) lignes.push_back(Nom("S", s, 3));
  ecrire("EXP_SAL.txt", lignes);
  lignes.clear();
  for (const std::uint32_t k : classes) lignes.push_back(Ligne({std::to_string(k), Nom("C", k, 2)}));
  ecrire("EXP_DIP.txt", lignes);
  // Writing no lines still empties a file left by an earlier run.
  ecrire("EXP_GRP.txt", {});
  // Each course's row: number, duration, week kind, teacher, subject code
  // and label, class, room.
  std::vector<std::string> cours(m.NombreCours() + 1);
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    // A course past the end of the drawn periods counts as held every week.
    const std::uint8_t periode = c < e.PeriodesTirees.size() ? e.PeriodesTirees[c] : SemaineAB;
    cours[c] = Ligne({std::to_string(c), Duree(m.Duree[c], m.Geometrie.PlacesParHeure),
                      periode == SemaineAB ? "" : "Q"});
  }
  std::vector<std::string> prof(cours.size()), classe(cours.size()), salle(cours.size());
  std::vector<std::uint32_t> groupe(cours.size(), 0);
  // Joins names in link order: classes 1 and 2 give "C01+C02".
  const auto ajouter = [](std::string& cellule, const std::string& nom) {
    cellule += (cellule.empty() ? "" : "+") + nom;
  };
  for (std::uint32_t l = 1; l < m.LienCours.size(); ++l) {
    const std::uint32_t c = m.LienCours[l], r = m.LienRessource[l];
    if (m.LienGenre[l] == GenreProfesseur) ajouter(prof[c], Nom("PROF", r, 3));
    if (m.LienGenre[l] == GenreClasse) ajouter(classe[c], Nom("C", r, 2));
    if (m.LienGenre[l] == GenreSalle) ajouter(salle[c], Nom("S", r, 3));
    // The group is kept aside because its braces must enclose all the classes, known only when the
    // loop has ended. A later group link of the same course replaces an earlier one.
    if (m.LienGenre[l] == GenreGroupe) groupe[c] = r;
  }
  // A course of a group names the group with its classes: the import makes
  // the group of them and links the course to it and to each.
  for (std::uint32_t c = 1; c < cours.size(); ++c)
    if (groupe[c] != 0) classe[c] = Nom("G", groupe[c], 2) + "{" + classe[c] + "}";
  lignes.clear();
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    lignes.push_back(Ligne({cours[c], prof[c], Nom("M", m.Matiere[c], 2),
                            Nom("Matiere ", m.Matiere[c], 2), classe[c], salle[c]}));
  ecrire("EXP_CRS.txt", lignes);
  lignes = {"# Indisponibilites des professeurs, tirees la ou l'emploi du temps les laisse libres"};
  for (std::size_t d = 1; d < m.Disponibilites.size(); ++d) {
    const TDisponibiliteModele& x = m.Disponibilites[d];
    // Unavailabilities of anything but a teacher are not written.
    if (x.GenreArticle != ArticleProfesseur) continue;
    lignes.push_back(Ligne({"AVAIL", "teacher", Nom("PROF", x.NumeroArticle, 3),
                            std::to_string(x.GenreDisponibilite), std::to_string(x.PlaceDebut),
                            std::to_string(x.PlaceFin), "ALL"}));
  }
  // The school's other rules, those it sets.
  const TParametresRegles& r = m.Parametres;
  if (r.DemiPension) {
    std::vector<std::string> champs = {"HALFBOARD", std::to_string(r.DebutDemiPension),
                                       std::to_string(r.FinDemiPension)};
    // An inactive service leaves no gap: its times are simply absent, and the next active pair
    // follows.
    for (const auto& service : r.ServicesDemiPension)
      if (service.ServiceActif) {
        champs.push_back(std::to_string(service.DebutService));
        champs.push_back(std::to_string(service.FinService));
      }
    // Joined by hand because Ligne takes a braced list of fixed length, and the number of services
    // varies. Testing for an empty line works here since the first field is "HALFBOARD".
    std::string ligne;
    for (const std::string& c : champs) ligne += (ligne.empty() ? "" : "\t") + c;
    lignes.push_back(ligne);
  }
  for (const std::uint8_t genre : {GenreProfesseur, GenreClasse}) {
    const std::vector<TLimitesHoraires>& limites = m.LimitesHoraires[genre];
    // A maximum of 0 means none, and gets no line.
    for (std::uint32_t x = 1; x < limites.size(); ++x)
      if (limites[x].MaxHeuresParJour != 0)
        lignes.push_back(Ligne({"MAXHOURS", genre == GenreProfesseur ? "teacher" : "class",
                                genre == GenreProfesseur ? Nom("PROF", x, 3) : Nom("C", x, 2),
                                std::to_string(limites[x].MaxHeuresParJour)}));
  }
  for (std::uint32_t p = 1; p < m.LimitesProfesseurs.size(); ++p) {
    const TLimitesProfesseur& l = m.LimitesProfesseurs[p];
    if (l.JoursLibresGarantis != 0)
      lignes.push_back(Ligne({"FREEDAYS", Nom("PROF", p, 3), std::to_string(l.JoursLibresGarantis)}));
    if (l.DemiJoursLibresGarantis != 0)
      lignes.push_back(
          Ligne({"FREEHALFDAYS", Nom("PROF", p, 3), std::to_string(l.DemiJoursLibresGarantis)}));
  }
  for (const TContrainteMatiereModele& k : m.ContraintesMatieres) {
    // A rule recorded both ways is written once: the import records it
    // both ways.
    const bool symetriqueEcrite =
        k.Matiere2 < k.Matiere1 && k.Incompatibilite != MatieresSuccessionInterdite &&
        std::any_of(m.ContraintesMatieres.begin(), m.ContraintesMatieres.end(),
                    [&](const TContrainteMatiereModele& x) {
                      return x.Classe == k.Classe && x.Matiere1 == k.Matiere2 &&
                             x.Matiere2 == k.Matiere1 && x.Incompatibilite == k.Incompatibilite;
                    });
    // Of two mirrored rules the one with the smaller first subject stays: (2, 5) and (5, 2) give
    // one line, M02 then M05. A lone (5, 2) has no mirror and is written as it stands, and
    // MatieresSuccessionInterdite is written in both orders, since there the order counts.
    if (symetriqueEcrite) continue;
    lignes.push_back(Ligne({"PAIR", Nom("M", k.Matiere1, 2), Nom("M", k.Matiere2, 2),
                            std::to_string(k.Incompatibilite),
                            k.Classe == 0 ? std::string("*") : Nom("C", k.Classe, 2)}));
  }
  for (const std::uint32_t x : salles)
    if (m.SiteDeSalle(x) != 0)
      lignes.push_back(Ligne({"SITE", "room", Nom("S", x, 3), Nom("Site ", m.SiteDeSalle(x), 1)}));
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (m.SiteCours[c] != 0)
      lignes.push_back(Ligne({"SITE", "course", std::to_string(c), Nom("Site ", m.SiteCours[c], 1)}));
  for (const TTrajetSiteModele& t : m.Trajets)
    lignes.push_back(Ligne({"JOURNEY", Nom("Site ", t.SiteA, 1), Nom("Site ", t.SiteB, 1),
                            std::to_string(t.DureeTrajet)}));
  if (r.ModeChangementSite != 0)
    lignes.push_back(Ligne({"SITECHANGES", std::to_string(r.ModeChangementSite),
                            std::to_string(r.MaxChangementsProfesseurs),
                            std::to_string(r.MaxChangementsClasses)}));
  ecrire("MODELE.tsv", lignes);
  return ecrit;
}

}  // namespace zem::generateur
