/*
 * Builds a fresh school base from a folder of tab-separated files, runs the placement calculation
 * on it and turns the outcome into a timetable, counters and JSON. Executer sets the order: grid
 * check, new base, imports, pairing of the new course records with their import numbers,
 * MODELE.tsv, calculation, then the reading of the results from the engine's model. The helpers
 * share the program's current base and the current record of each table, so a lookup by name has
 * to come just before the call that reads or changes that record. Problems are gathered as text in
 * the result's Messages; a bad file or line does not end the run, while a refused grid or an
 * absent folder makes Executer return at once.
 */
#include "tests/generateur/BancEcole.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "calendar/SemainesEvaluees.h"
#include "model/relations/WinDemiP.h"
#include "exchange/text/VclImportExport.h"
#include "exchange/text/WinImpor.h"
#include "exchange/text/WinImportExport.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametresGrille.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinTrajetSite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinStati.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::BancEcole {

namespace {

namespace fs = std::filesystem;

// The files of the import, in the order they are brought in.
struct TFichierImport {
  const char* Nom;
  std::uint8_t Genre;
};
// Executer walks this array as it stands, so the courses come in after the resources their rows
// can refer to.
constexpr std::array<TFichierImport, 6> FichiersImport = {{{"EXP_MAT.txt", TdMatieres},
                                                          {"EXP_PROF.txt", TdProfesseurs},
                                                          {"EXP_SAL.txt", TdSalles},
                                                          {"EXP_DIP.txt", TdClasses},
                                                          {"EXP_GRP.txt", TdGroupes},
                                                          {"EXP_CRS.txt", TdCours}}};

// Gives back at least one field, even for an empty line, which is why callers read c[0] without a
// size check. "a\t" gives two fields, the second empty.
std::vector<std::string> Champs(const std::string& ligne) {
  std::vector<std::string> champs;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t tab = ligne.find('\t', debut);
    champs.push_back(ligne.substr(debut, tab == std::string::npos ? std::string::npos : tab - debut));
    if (tab == std::string::npos) break;
    debut = tab + 1;
  }
  // The callers open their files in binary, so a line ended by CR LF still carries its '\r' on the
  // last field. Leading blanks are kept.
  for (std::string& c : champs)
    while (!c.empty() && (c.back() == '\r' || c.back() == ' ')) c.pop_back();
  return champs;
}

// A whole number of at most nine digits, without a sign.
bool Entier(const std::string& texte, std::int64_t& valeur) {
  // Nine digits at most means 999999999 at most, which fits a 32-bit signed integer: the casts
  // made by the callers cannot overflow. A sign is refused, so a value accepted here is never
  // negative.
  return !texte.empty() && texte.size() <= 9 &&
         texte.find_first_not_of("0123456789") == std::string::npos &&
         TryStrToInt64(texte, valeur);
}

// "HHhMM" (or "HH:MM") as minutes of the day; -1 when malformed.
int Minutes(const std::string& texte) {
  // "08h30" splits at position 2 and gives 8 * 60 + 30 = 510. Both sides need digits, so "8h" is
  // refused, while "8h5" passes as 485.
  const std::size_t h = texte.find_first_of("hH:");
  std::int64_t heures = 0, minutes = 0;
  if (h == std::string::npos || !Entier(texte.substr(0, h), heures) ||
      !Entier(texte.substr(h + 1), minutes) || heures > 23 || minutes > 59)
    return -1;
  return static_cast<int>(heures * 60 + minutes);
}

// Returns an empty text when the grid can be used, otherwise the reason for refusing it. The order
// of the tests matters, since the later ones divide by values the earlier ones have checked.
std::string GrilleRefusee(const TOptions& o) {
  if (o.Jours < 1 || o.Jours > 7) return "le nombre de jours doit aller de 1 à 7";
  if (o.PlacesParHeure != 1 && o.PlacesParHeure != 2 && o.PlacesParHeure != 4 &&
      o.PlacesParHeure != 6)
    return "le nombre de places par heure doit être 1, 2, 4 ou 6";
  // PlacesParHeure is known to be non-zero here. 8 places at 1 per hour make 8 hours and pass; 9
  // places at 2 per hour leave a remainder of 1 and are refused.
  if (o.PlacesParJour % o.PlacesParHeure != 0 || o.PlacesParJour / o.PlacesParHeure < 2 ||
      o.PlacesParJour / o.PlacesParHeure > 24)
    return "le nombre de places par jour doit faire de 2 à 24 heures entières";
  const int debut = Minutes(o.Debut);
  if (debut < 0) return "l'heure de début \"" + o.Debut + "\" n'est pas de la forme 08h00";
  // A day may end exactly at midnight: 16h00 plus 8 hours is 960 + 480 = 1440 and passes, while
  // 17h00 plus 8 hours is 1500 and is refused.
  if (debut + o.PlacesParJour / o.PlacesParHeure * 60 > 24 * 60)
    return "la journée commencée à " + o.Debut + " dépasse minuit";
  // CreerBase uses these days as array indexes without checking them again, so a day outside 1 to
  // Jours must be stopped here.
  for (const auto* fermes : {&o.MatinsFermes, &o.ApresMidisFermes})
    for (const std::int32_t jour : *fermes)
      if (jour < 1 || jour > o.Jours)
        return "la demi-journée fermée du jour " + std::to_string(jour) +
               " n'est pas dans la semaine (1 à " + std::to_string(o.Jours) + ")";
  return {};
}

// Expects options that GrilleRefusee has accepted. The grid is set first, then the weeks of the
// year, then the start times, because the midday break and the closed half-days below are written
// into a base that already has its days and hours.
void CreerBase(const TOptions& o) {
  generateur::NouvelleBase(0, [&] {
    WinParametresGrille::TChoixGrille choix;
    choix.PremierJour = 2;  // Monday, the long names running Lundi ... Dimanche
    for (std::int32_t j = 0; j < o.Jours; ++j) choix.JoursOuvres[j] = 1;
    choix.PlacesParHeure = o.PlacesParHeure;
    // The number of hours in the day, a whole number because GrilleRefusee has refused any
    // remainder.
    choix.Sequences = o.PlacesParJour / o.PlacesParHeure;
    WinParametresGrille::AppliquerChoix(choix, false);
  });
  generateur::SemainesDeLAnnee(o.SemainesAB);
  Horaires::RecalculerHoraires(0, Horaires::TableDebuts, false, false, o.Debut);
  // A base made gets its midday break at noon once its day has its times.
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  WinDemiP::InitialiserDemiPension(infos);
  // The half-days the school works, in place of a new base's closed
  // Wednesday and Saturday afternoons.
  std::fill(std::begin(infos.MatinsNonTravailles), std::end(infos.MatinsNonTravailles), 0);
  std::fill(std::begin(infos.ApresMidisNonTravailles), std::end(infos.ApresMidisNonTravailles), 0);
  // Days are numbered from 1 in the options and from 0 in the array: day 3, Wednesday, goes to
  // index 2.
  for (const std::int32_t jour : o.MatinsFermes) infos.MatinsNonTravailles[jour - 1] = 1;
  for (const std::int32_t jour : o.ApresMidisFermes) infos.ApresMidisNonTravailles[jour - 1] = 1;
}

// The cells of the check pass that carry a message, then the end message
// of the import pass.
void Importer(const fs::path& dossier, const TFichierImport& f, TResultat& r) {
  // Runs the same file twice through the import, first as a check and then for real. What goes
  // wrong ends up in r.Messages under the name of the file, and the caller goes on with the next
  // file whatever happened.
  const fs::path chemin = dossier / f.Nom;
  if (!fs::is_regular_file(chemin)) {
    r.Messages.push_back(std::string(f.Nom) + " : fichier absent, rien n'en est importé");
    return;
  }
  // One object serves both passes, and the end message is built from it after the second one.
  const std::unique_ptr<WinImpor::TGenreImport> genre = WinImpor::CreerGenreImport(f.Genre);
  const auto colonnes = static_cast<std::int32_t>(WinImportExport::ColonnesDuGenre(f.Genre).size());
  // Each call makes its own reader, so no reading position is carried from the check pass into the
  // import pass.
  const auto passe = [&](bool lecture) {
    TZemFichierImport lecteur;
    lecteur.DefinirNomFichier(PagesDeCode::Utf8VersAnsi(chemin.string()));
    lecteur.DefinirSeparateur("\t");
    return WinImpor::Importer(lecteur, *genre, lecture, 0, colonnes);
  };
  // The state returned by the check is not used: its findings are taken from the stored cells just
  // below, before the import pass runs.
  passe(true);
  for (std::uint32_t l = 1; l <= WinImpor::DerniereLigneStockee(); ++l)
    for (std::uint32_t c = 1; c <= static_cast<std::uint32_t>(colonnes); ++c)
      if (const auto cellule = WinImpor::CelluleImport(l, c); cellule && !cellule->Message.str().empty())
        r.Messages.push_back(std::string(f.Nom) + " ligne " + std::to_string(l) + " colonne " +
                             std::to_string(c) + " : " + cellule->Message.str());
  // A state other than 0 means the import stopped, which is reported after the usual end message.
  const std::uint8_t etat = passe(false);
  const WinImpor::TMessageFinImport fin =
      WinImpor::ConstruireMessageFinImport(genre->MessageFin(), genre->MessageNonFait());
  r.Messages.push_back(std::string(f.Nom) + " : " + fin.Texte);
  if (etat != 0)
    r.Messages.push_back(std::string(f.Nom) + " : l'import s'est arrêté (état " +
                         std::to_string(etat) + "), rien n'en est gardé");
}

// A course the solution names by its record.
std::string Fiche(std::uint32_t cours) {
  std::string nom = "#";
  nom += std::to_string(cours);
  return nom;
}

// The live course records, in record order.
std::vector<std::uint32_t> CoursDeLaBase() {
  std::vector<std::uint32_t> cours;
  TUniteTable& u = WinCours::Unite();
  u.Parcourir(0, [&] {
    cours.push_back(u.NumeroCourant());
    return false;
  });
  // Executer searches this list with binary_search and pairs the new courses with their import
  // numbers by position. Both need ascending record numbers.
  std::sort(cours.begin(), cours.end());
  return cours;
}

// The import numbers of the courses EXP_CRS.txt makes, in the order it
// makes them: consecutive rows of one number are one course, a row without
// a number a course of its own.
std::vector<std::string> NumerosImport(const fs::path& fichier) {
  // Rows numbered 12, 12, none, none, 15, 12 give five entries: 12, two empty ones, 15 and 12
  // again. Only neighbouring rows are joined, so a number that comes back later counts as another
  // course.
  std::vector<std::string> numeros;
  std::ifstream flux(fichier, std::ios::binary);
  std::string ligne, precedent;
  bool premier = true;
  while (std::getline(flux, ligne)) {
    const std::vector<std::string> c = Champs(ligne);
    // A blank line is skipped before precedent is updated, so it does not cut in two a course
    // whose rows stand on both sides of it.
    if (c.size() == 1 && c[0].empty()) continue;
    if (c[0].empty() || premier || c[0] != precedent) numeros.push_back(c[0]);
    precedent = c[0];
    premier = false;
  }
  return numeros;
}

// Applies the constraint lines of MODELE.tsv to the current base. Each keyword has a method that
// returns an empty text when the line is applied and the reason when it is refused; Appliquer adds
// the line number to that reason and goes on with the next line. The base must already hold the
// imported teachers, classes, rooms, subjects and courses, since the lines name them.
class TModeleTsv {
 public:
  TModeleTsv(TResultat& r, std::map<std::string, std::uint32_t> coursParNumero)
      : r_(r), coursParNumero_(std::move(coursParNumero)) {}

  void Appliquer(const fs::path& fichier) {
    std::ifstream flux(fichier, std::ios::binary);
    std::string ligne;
    // n also counts blank lines and comments, so the number in a message is the line's real
    // position in the file.
    for (int n = 1; std::getline(flux, ligne); ++n) {
      // The cut is made before the line is split into fields, so a '#' starts a comment even in
      // the middle of a name.
      if (const std::size_t diese = ligne.find('#'); diese != std::string::npos) ligne.erase(diese);
      const std::vector<std::string> c = Champs(ligne);
      if (c.size() == 1 && c[0].empty()) continue;
      const std::string refus = Ligne(c);
      if (!refus.empty())
        r_.Messages.push_back("MODELE.tsv ligne " + std::to_string(n) + " : " + refus);
    }
  }

 private:
  // Each method checks the number of fields before reading past c[0]. That size includes the
  // keyword, so a line expecting 2 fields is tested against 3.
  std::string Ligne(const std::vector<std::string>& c) {
    if (c[0] == "AVAIL") return Disponibilite(c);
    if (c[0] == "FREEDAYS") return JoursLibres(c);
    if (c[0] == "PAIR") return Paire(c);
    if (c[0] == "FREEHALFDAYS") return DemiJoursLibres(c);
    if (c[0] == "MAXHOURS") return MaxHeures(c);
    if (c[0] == "HALFBOARD") return DemiPension(c);
    if (c[0] == "SITE") return Site(c);
    if (c[0] == "JOURNEY") return Trajet(c);
    if (c[0] == "SITECHANGES") return ChangementsSite(c);
    return "mot \"" + c[0] +
           "\" inconnu (AVAIL, FREEDAYS, FREEHALFDAYS, MAXHOURS, PAIR, HALFBOARD, SITE, JOURNEY "
           "ou SITECHANGES)";
  }

  std::string DemiJoursLibres(const std::vector<std::string>& c) {
    if (c.size() != 3) return "FREEHALFDAYS attend 2 champs";
    const std::uint32_t p = Professeur(c[1]);
    if (p == 0) return "professeur \"" + c[1] + "\" introuvable";
    std::int64_t n = 0;
    // Two half-days a day: a grid of 5 days allows up to 10. With at most 7 days the value stays
    // at or below 14 and fits the byte it is cast to.
    if (!Entier(c[2], n) || n > 2 * WinPreference::InfosBaseCourante().JoursParSemaine)
      return "nombre de demi-journées libres \"" + c[2] + "\" hors de la semaine";
    if (!WinProfesseur::ModifierDemiJoursLibresGarantisProfesseur(p, static_cast<std::uint8_t>(n)))
      return "les demi-journées libres sont refusées par la table";
    return {};
  }

  std::string MaxHeures(const std::vector<std::string>& c) {
    if (c.size() != 4) return "MAXHOURS attend 3 champs";
    std::int64_t n = 0;
    // The limit is compared with the places of a day, so the value counts places: with 2 places
    // per hour, 6 hours are written 12.
    if (!Entier(c[3], n) || n > WinPreference::InfosBaseCourante().PlacesParJour)
      return "maximum \"" + c[3] + "\" hors de la journée";
    if (c[1] == "teacher") {
      const std::uint32_t p = Professeur(c[2]);
      if (p == 0) return "professeur \"" + c[2] + "\" introuvable";
      if (!WinProfesseur::ModifierMaxHeuresParJourProfesseur(p, static_cast<std::int32_t>(n)))
        return "le maximum est refusé par la table";
      return {};
    }
    if (c[1] != "class") return "genre \"" + c[1] + "\" inconnu (teacher, class)";
    // The lookup makes the class current and the next call changes the current class, so nothing
    // that moves that table may come between them.
    if (!WinClasse::AllerALaClasseDeNom(c[2])) return "classe \"" + c[2] + "\" introuvable";
    if (!WinClasse::ModifierMaxHeuresParJourClasseCourante(static_cast<std::int32_t>(n)))
      return "le maximum est refusé par la table";
    return {};
  }

  // The lunch range of the day and its services, each a first place and
  // the place after it.
  std::string DemiPension(const std::vector<std::string>& c) {
    // The keyword, two places for the range and two per service always make an odd size: 5 for one
    // service, 11 for four.
    if (c.size() < 5 || c.size() % 2 == 0 || c.size() > 11)
      return "HALFBOARD attend la demi-pension puis 1 à 4 services, chacun deux places";
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    std::vector<std::int64_t> places;
    for (std::size_t k = 1; k < c.size(); ++k) {
      std::int64_t p = 0;
      // A value equal to PlacesParJour is accepted because the second place of a pair is the one
      // after the last, so a range may run to the end of the day.
      if (!Entier(c[k], p) || p > infos.PlacesParJour)
        return "place \"" + c[k] + "\" hors de la journée";
      places.push_back(p);
    }
    for (std::size_t k = 0; k < places.size(); k += 2)
      if (places[k] >= places[k + 1] || places[k] < places[0] || places[k + 1] > places[1])
        return "un service doit tenir dans la demi-pension et durer au moins une place";
    TParametresDemiPension& dp = infos.DemiPension;
    dp.DemiPension = 1;
    dp.DebutDemiPension = static_cast<std::int32_t>(places[0]);
    dp.FinDemiPension = static_cast<std::int32_t>(places[1]);
    // Every slot is rewritten, so nothing remains of an earlier HALFBOARD line. With two services
    // places holds 6 values: slots 0 and 1 read from k = 2 and k = 4, and slot 2, at k = 6, is
    // made inactive with a one-place span at the start of the range.
    for (std::size_t s = 0; s < std::size(dp.ServiceDemiPension); ++s) {
      TServiceDemiPension& service = dp.ServiceDemiPension[s];
      const std::size_t k = 2 + 2 * s;
      service.ServiceActif = k < places.size() ? 1 : 0;
      service.DebutService = k < places.size() ? static_cast<std::int32_t>(places[k]) : dp.DebutDemiPension;
      service.FinService = k < places.size() ? static_cast<std::int32_t>(places[k + 1]) : dp.DebutDemiPension + 1;
      service.MaximumClasses = 0;
    }
    return {};
  }

  // A site by its name, made when the base has none of that name.
  static std::uint32_t SiteDeNom(const std::string& nom) {
    // Creation is tried only when the lookup fails. Either success is expected to leave the site
    // as the current record, whose number is read just after; 0 tells the callers there is no
    // site.
    if (!WinSite::AllerAuSiteDeNom(nom) && !WinSite::CreerSite(nom, 0)) return 0;
    return WinSite::Unite().NumeroCourant();
  }

  std::string Site(const std::vector<std::string>& c) {
    if (c.size() != 4) return "SITE attend 3 champs";
    const std::uint32_t site = SiteDeNom(c[3]);
    if (site == 0) return "le site \"" + c[3] + "\" est refusé par la table";
    if (c[1] == "room") {
      if (!WinSalle::AllerALaSalleDeNom(c[2])) return "salle \"" + c[2] + "\" introuvable";
      if (!WinSalle::ModifierSiteSalleCourante(site)) return "le site est refusé par la table";
      return {};
    }
    if (c[1] != "course") return "genre \"" + c[1] + "\" inconnu (room, course)";
    // A course is named by its import number, so only courses made by this import and carrying a
    // number can be found.
    const auto k = coursParNumero_.find(c[2]);
    if (k == coursParNumero_.end()) return "cours \"" + c[2] + "\" introuvable";
    if (!WinCours::ModifierSiteCours(k->second, site)) return "le site est refusé par la table";
    return {};
  }

  std::string Trajet(const std::vector<std::string>& c) {
    if (c.size() != 4) return "JOURNEY attend 3 champs";
    const std::uint32_t a = SiteDeNom(c[1]), b = SiteDeNom(c[2]);
    std::int64_t minutes = 0;
    // Two equal site numbers are refused too: a journey needs two different ends.
    if (a == 0 || b == 0 || a == b) return "trajet de \"" + c[1] + "\" à \"" + c[2] + "\" refusé";
    if (!Entier(c[3], minutes)) return "durée \"" + c[3] + "\" mal formée";
    // A journey already known between the two sites has its duration changed instead of being
    // created a second time, so of two lines for the same pair in the same order the last one
    // wins.
    const bool ok = WinTrajetSite::AllerAuTrajetSite(a, b)
                        ? WinTrajetSite::ModifierDureeTrajetSiteCourant(static_cast<std::uint32_t>(minutes))
                        : WinTrajetSite::CreerTrajetSite(a, b, static_cast<std::uint32_t>(minutes));
    return ok ? std::string() : "le trajet est refusé par la table";
  }

  std::string ChangementsSite(const std::vector<std::string>& c) {
    if (c.size() != 4) return "SITECHANGES attend 3 champs";
    std::int64_t mode = 0, professeurs = 0, classes = 0;
    // All three values are read before any is stored, so a refused line leaves the settings as
    // they were.
    if (!Entier(c[1], mode) || mode > 2) return "mode \"" + c[1] + "\" hors de 0 à 2";
    if (!Entier(c[2], professeurs) || !Entier(c[3], classes))
      return "nombre de changements de site mal formé";
    TParametresSites& sites = WinPreference::InfosBaseCourante().ParametresSites;
    sites.ModeChangementSite = static_cast<std::uint8_t>(mode);
    sites.MaxChangementsProfesseurs = static_cast<std::int32_t>(professeurs);
    sites.MaxChangementsClasses = static_cast<std::int32_t>(classes);
    return {};
  }

  // Tries the whole text as the name first, then cuts it at the first blank: "NOM A B" is looked
  // up as "NOM" and "A B". The order lets a name that itself contains a blank be found whole.
  // Returns 0 when both fail.
  std::uint32_t Professeur(const std::string& nom) const {
    if (WinProfesseur::AllerAuProfesseurDeNom(nom, "")) return WinProfesseur::Unite().NumeroCourant();
    const std::size_t blanc = nom.find(' ');
    if (blanc != std::string::npos &&
        WinProfesseur::AllerAuProfesseurDeNom(nom.substr(0, blanc), nom.substr(blanc + 1)))
      return WinProfesseur::Unite().NumeroCourant();
    return 0;
  }

  std::string Disponibilite(const std::vector<std::string>& c) {
    if (c.size() != 7) return "AVAIL attend 6 champs";
    // These values choose the lookup in the switch and are also passed on to AjouterDisponibilite
    // as the kind of owner, so they cannot be renumbered for this method alone.
    static const std::map<std::string, std::uint8_t> genres = {
        {"teacher", 0}, {"class", 1}, {"room", 2}, {"course", 3}};
    const auto genre = genres.find(c[1]);
    if (genre == genres.end()) return "genre \"" + c[1] + "\" inconnu (teacher, class, room, course)";
    std::uint32_t numero = 0;
    switch (genre->second) {
      case 0: numero = Professeur(c[2]); break;
      case 1:
        if (WinClasse::AllerALaClasseDeNom(c[2])) numero = WinClasse::Unite().NumeroCourant();
        break;
      case 2:
        if (WinSalle::AllerALaSalleDeNom(c[2])) numero = WinSalle::Unite().NumeroCourant();
        break;
      default:
        if (const auto k = coursParNumero_.find(c[2]); k != coursParNumero_.end()) numero = k->second;
        break;
    }
    // 0 stands for no record, whichever of the four lookups was made.
    if (numero == 0) return c[1] + " \"" + c[2] + "\" introuvable";
    std::int64_t genreDispo = 0, debut = 0, fin = 0;
    if (!Entier(c[3], genreDispo) || genreDispo >= WinDisponibilite::NombreGenresDisponibilite)
      return "genre de disponibilité \"" + c[3] + "\" hors de 0 à 4";
    const std::int64_t places = WinPreference::InfosBaseCourante().PlacesParSemaine;
    // Both ends are included: equal values mean a single place, and in a week of 40 places the
    // last one accepted is 39. With 8 places a day, the second day runs from 8 to 15.
    if (!Entier(c[4], debut) || !Entier(c[5], fin) || debut > fin || fin >= places)
      return "places \"" + c[4] + "\" à \"" + c[5] + "\" hors de la semaine (0 à " +
             std::to_string(places - 1) + ")";
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    TypeDomaineHebdomadaire semaines;
    // A base whose own year of weeks is still empty falls back on the weeks of the school year, so
    // ALL does not end up as an empty set for that reason.
    if (c[6] == "ALL")
      semaines = infos.SemainesAnnee.Vide() ? WinDomaine::SemainesAnneeScolaire() : infos.SemainesAnnee;
    else if (c[6] == "A")
      semaines = infos.SemainesQ1;
    else if (c[6] == "B")
      semaines = infos.SemainesQ2;
    else
      return "semaines \"" + c[6] + "\" inconnues (ALL, A ou B)";
    if (!WinDisponibilite::AjouterDisponibilite(genre->second, numero,
                                                static_cast<std::uint8_t>(genreDispo),
                                                static_cast<std::uint32_t>(debut),
                                                static_cast<std::uint32_t>(fin), semaines))
      return "la disponibilité est refusée par la table";
    return {};
  }

  std::string JoursLibres(const std::vector<std::string>& c) {
    if (c.size() != 3) return "FREEDAYS attend 2 champs";
    const std::uint32_t p = Professeur(c[1]);
    if (p == 0) return "professeur \"" + c[1] + "\" introuvable";
    std::int64_t n = 0;
    // The bound is included, so as many free days as the week has days can be asked for, and 0 is
    // accepted as well.
    if (!Entier(c[2], n) || n > WinPreference::InfosBaseCourante().JoursParSemaine)
      return "nombre de jours libres \"" + c[2] + "\" hors de la semaine";
    if (!WinProfesseur::ModifierJoursLibresGarantisProfesseur(p, static_cast<std::int32_t>(n)))
      return "les jours libres sont refusés par la table";
    return {};
  }

  std::string Paire(const std::vector<std::string>& c) {
    if (c.size() != 5) return "PAIR attend 4 champs";
    // The record number is copied right after each lookup, because looking up the second subject
    // moves the table's current record away from the first.
    std::uint32_t matieres[2] = {};
    for (int k = 0; k < 2; ++k) {
      if (!WinMatiere::AllerALaMatiereDeCode(c[1 + k]))
        return "matière \"" + c[1 + k] + "\" introuvable";
      matieres[k] = WinMatiere::Unite().NumeroCourant();
    }
    std::int64_t genre = 0;
    // Aucune is the highest kind accepted; there is no lower test because Entier takes no sign.
    if (!Entier(c[3], genre) || genre > WinContrainteMatiereClasse::Aucune)
      return "genre de règle \"" + c[3] + "\" hors de 0 à 6";
    if (c[4] == "*") {
      WinContrainteMatiereClasse::CreerContrainteMatieresToutesClasses(
          matieres[0], matieres[1], static_cast<std::uint8_t>(genre));
      return {};
    }
    if (!WinClasse::AllerALaClasseDeNom(c[4])) return "classe \"" + c[4] + "\" introuvable";
    if (!WinContrainteMatiereClasse::CreerContrainteMatiereClasse(
            WinClasse::Unite().NumeroCourant(), matieres[0], matieres[1],
            static_cast<std::uint8_t>(genre), 0, true, false))
      return "la règle est refusée par la table";
    return {};
  }

  // Held by reference: the result must outlive this object, which in Executer is a temporary that
  // lasts for one statement.
  TResultat& r_;
  // Import number to course record. Courses imported without a number are absent from it.
  std::map<std::string, std::uint32_t> coursParNumero_;
};

// The seconds since the last lap, the lap moved to now.
double Tour(std::chrono::steady_clock::time_point& depuis) {
  // One reading of the clock ends this lap and starts the next, so successive laps leave no gap
  // between them. The steady clock is not disturbed when the system time is changed.
  const auto maintenant = std::chrono::steady_clock::now();
  const double secondes = std::chrono::duration<double>(maintenant - depuis).count();
  depuis = maintenant;
  return secondes;
}

// The messages of the tables and of the run are taken down, not shown;
// each is answered as a message not shown would be.
class TMessagesNotes {
 public:
  // Puts its own handler in place and keeps the former one. The handler writes into r through a
  // reference, so r must be declared before this object, as Executer does.
  explicit TMessagesNotes(TResultat& r)
      : precedente_(VclDialogue::DefinirProcAfficherMessage(
            [&r](bool, const std::string& texte, const std::string&, std::uint8_t,
                 TBoutonsMessage boutons, QWidget*, std::int32_t, std::int32_t, std::int32_t,
                 bool) {
              r.Messages.push_back(texte);
              return VclDialogue::ReponseSansAffichage(boutons);
            })) {}
  // Done in the destructor so that the former handler comes back however Executer is left.
  ~TMessagesNotes() { VclDialogue::DefinirProcAfficherMessage(precedente_); }
  // A copy would put the former handler back a second time, possibly while the first object still
  // expects its own to be active.
  TMessagesNotes(const TMessagesNotes&) = delete;
  TMessagesNotes& operator=(const TMessagesNotes&) = delete;

 private:
  VclDialogue::TProcAfficherMessage precedente_;
};

}  // namespace

TResultat Executer(const std::string& dossier, const TOptions& options) {
  TResultat r;
  // Both tests come before CreerBase, so a refused grid or an absent folder leaves the current
  // base as it was.
  if (const std::string refus = GrilleRefusee(options); !refus.empty()) {
    r.Messages.push_back("Grille refusée : " + refus);
    return r;
  }
  if (!fs::is_directory(dossier)) {
    r.Messages.push_back("Dossier \"" + dossier + "\" introuvable");
    return r;
  }
  // Installed before the base is made, so that messages raised from then on are noted instead of
  // waiting for someone to answer them.
  const TMessagesNotes notes(r);
  auto tour = std::chrono::steady_clock::now();
  CreerBase(options);
  WinImportExport::ParametresParDefaut();
  r.Durees.Base = Tour(tour);
  // Taken before the import, so that a course record already in the base is not mistaken for an
  // imported one.
  const std::vector<std::uint32_t> avant = CoursDeLaBase();
  for (const TFichierImport& f : FichiersImport) Importer(dossier, f, r);
  // Comes after the loop because Importer reads its messages from the stored cells.
  WinImpor::DetruireErreursImport();

  // The courses the import made, matched with their import numbers.
  std::vector<std::uint32_t> nouveaux;
  for (const std::uint32_t c : CoursDeLaBase())
    if (!std::binary_search(avant.begin(), avant.end(), c)) nouveaux.push_back(c);
  std::vector<std::string> numeros = NumerosImport(fs::path(dossier) / "EXP_CRS.txt");
  // The pairing goes by position: the k-th new record, in ascending order, takes the k-th number
  // of the file. With different counts, one missing course would shift all those after it, so the
  // numbers are given up for the records.
  if (numeros.size() != nouveaux.size()) {
    r.Messages.push_back("EXP_CRS.txt : " + std::to_string(nouveaux.size()) +
                         " cours créés pour " + std::to_string(numeros.size()) +
                         " numéros ; la solution les nomme par leur fiche (#n)");
    numeros.clear();
    for (const std::uint32_t c : nouveaux) numeros.push_back(Fiche(c));
  }
  std::map<std::uint32_t, std::string> numeroDuCours;
  std::map<std::string, std::uint32_t> coursParNumero;
  for (std::size_t k = 0; k < nouveaux.size(); ++k) {
    numeroDuCours[nouveaux[k]] = numeros[k];
    // emplace keeps the first record when a number comes back later in the file, so MODELE.tsv
    // then reaches the first of those courses, while numeroDuCours still names both.
    if (!numeros[k].empty()) coursParNumero.emplace(numeros[k], nouveaux[k]);
  }
  // Has to come after the import, which makes the records the lines name, and before the
  // calculation, which reads the constraints from the base.
  if (const fs::path modele = fs::path(dossier) / "MODELE.tsv"; fs::is_regular_file(modele))
    TModeleTsv(r, coursParNumero).Appliquer(modele);
  r.Durees.Import = Tour(tour);

  // The run, as the calculation window launches it (with its integrated
  // resolution ticked unless told).
  SemainesEvaluees::Calculer();
  // The calculation and the host it reports to, made and freed together:
  // a caller may be handed both.
  struct TCalculGarde {
    // Must stay declared before Calcul: members are built in this order and destroyed in the
    // reverse one, so the host exists when Calcul receives it and is still there when Calcul goes.
    THoteMoteur Hote;
    TCalculDeLaBase Calcul;
    TCalculGarde() : Calcul(SemainesEvaluees::DeLaBase(), Hote) {}
  };
  const auto garde = std::make_shared<TCalculGarde>();
  TCalculDeLaBase& calcul = garde->Calcul;
  calcul.Calcul().Options.ProfondeurResolution = options.ProfondeurResolution;
  calcul.Calcul().Options.BudgetEvaluations = options.BudgetEvaluations;
  calcul.Calcul().Options.Evaluateurs = options.Evaluateurs;
  std::vector<std::uint32_t> durees;
  durees.reserve(1 << 16);
  // The evaluation is given a pointer to this local vector to store its timed samples in; the room
  // reserved above spares reallocations during the run.
  calcul.Calcul().Evaluation().DureesEchantillon = &durees;
  r.Durees.Modele = Tour(tour);
  calcul.Lancer();
  // Cleared before the vector is moved away, since with GarderCalcul the calculation outlives this
  // function and would be left pointing at a dead local.
  calcul.Calcul().Evaluation().DureesEchantillon = nullptr;
  r.DureeEvaluation = RepartitionDurees(std::move(durees));
  // This lap covers the run and the writing into the tables together. The writing time, measured
  // by the calculation itself, is then taken off: 12.5 seconds with 0.5 of writing leave 12.0 for
  // Calcul.
  r.Secondes = Tour(tour);
  r.Durees.Ecriture = calcul.SecondesEcriture();
  r.Durees.Calcul = r.Secondes - r.Durees.Ecriture;
  r.Evaluations = calcul.Calcul().Evaluation().NombreEvaluations;
  r.ResultatsGardes = calcul.Calcul().Evaluation().NombreEvaluationsGardees;
  r.ValeursReprises = calcul.Calcul().Evaluation().NombreEvaluationsReprises;
  r.Bilan = calcul.Calcul().Bilan;
  // The run goes on after this message, because the timetable below is read from the engine's
  // model and not from the tables.
  if (!calcul.Ecrit()) r.Messages.push_back("Les placements n'ont pas pu être écrits dans la base");

  const TModelePlacement& m = calcul.Modele();
  const std::vector<std::uint8_t> extraits = CalculDeLaBase::CoursExtraits(m);
  // At least 1, because it divides the places below. A place counts from the start of the week:
  // with 8 places a day, place 19 is day 2, place 3, both counted from 0.
  const std::int32_t ppj = std::max(1, m.Geometrie.PlacesParJour);
  static constexpr const char* Semaines[] = {"A", "B", "AB", "Q"};
  // Starts at 1 because record 0 stands for no course.
  for (std::uint32_t c = 1; c < extraits.size(); ++c) {
    if (extraits[c] == 0) continue;
    ++r.Cours;
    const std::uint8_t etat = m.Etat[c];
    // Relies on the order of the state constants: everything from Impose to Pose counts as placed.
    // Each extracted course goes into exactly one of the three counters, so they add up to Cours.
    const bool place = etat >= WinCours::Impose && etat <= WinCours::Pose;
    if (place)
      ++r.Places;
    else if (etat == WinCours::EnEchec)
      ++r.Echecs;
    else
      ++r.NonPlaces;
    const auto numero = numeroDuCours.find(c);
    std::ostringstream ligne;
    // A course without a place has -1 for both day and place. One imported without a number has an
    // empty first field, as the map holds an empty text for it; the record form serves for a
    // course the import did not make.
    ligne << (numero != numeroDuCours.end() ? numero->second : Fiche(c)) << '\t'
          << (place ? m.Place[c] / ppj : -1) << '\t' << (place ? m.Place[c] % ppj : -1) << '\t'
          << (m.Periode[c] < 4 ? Semaines[m.Periode[c]] : "?") << '\t'
          << static_cast<int>(etat);
    r.Solution.push_back(ligne.str());
  }
  TStatistiques statistiques(m, TParametresStatistiques{});
  statistiques.CalculerStatistiques();
  for (const auto& compteur : statistiques.Compteurs()) {
    // The two lists grow together, so the same position in both comes from the same counter.
    r.StatistiquesProfesseurs.push_back(compteur[0]);
    r.StatistiquesClasses.push_back(compteur[2]);
  }
  // Saved after the run so that the file holds the placements. A failure only adds a message, and
  // the result is still marked as executed.
  if (!options.FichierBase.empty() && !generateur::EnregistrerBase(options.FichierBase))
    r.Messages.push_back("La base n'a pas pu être enregistrée sous \"" + options.FichierBase + "\"");
  r.Durees.Solution = Tour(tour);
  r.Execute = true;
  // The pointer handed over shows Calcul but shares ownership of the whole TCalculGarde, so the
  // host stays alive as long as the caller keeps the calculation. Otherwise both are freed when
  // this function returns.
  if (options.GarderCalcul) r.Calcul = std::shared_ptr<TCalculDeLaBase>(garde, &garde->Calcul);
  return r;
}

// Takes its vector by value because it sorts it; a caller that no longer needs the times can move
// them in.
TResultat::TDureeEvaluation RepartitionDurees(std::vector<std::uint32_t> durees) {
  TResultat::TDureeEvaluation d;
  d.Mesurees = durees.size();
  if (durees.empty()) return d;
  std::sort(durees.begin(), durees.end());
  const auto rang = [&](std::size_t centiemes) {
    // The smallest time that at least that share of the times does not pass.
    const std::size_t k = (centiemes * durees.size() + 99) / 100;
    // Adding 99 rounds the rank up. For 10 times, the 90th percentile gives (900 + 99) / 100 = 9,
    // the ninth smallest, at index 8; the median gives 599 / 100 = 5. The division by 1000.0 turns
    // nanoseconds into microseconds.
    return durees[std::max<std::size_t>(k, 1) - 1] / 1000.0;
  };
  d.Mediane = rang(50);
  d.P90 = rang(90);
  d.P99 = rang(99);
  return d;
}

// The names follow the order of b.Etapes and are matched by index alone. A step added to
// NombreEtapesCalcul without a name here would leave a null pointer, which must not be joined to a
// string.
std::string JsonBilan(const TBilanBudget& b) {
  static constexpr const char* Etapes[NombreEtapesCalcul] = {
      "placement", "reevaluation", "resolution", "chains", "optimisation"};
  std::string s = "{\"given\":" + std::to_string(b.Budget) + ",\"spent\":" +
                  std::to_string(b.Depense) + ",\"exhausted\":" + (b.Epuise ? "true" : "false") +
                  ",\"rounds\":" + std::to_string(b.Tours) + ",\"restart_evaluations\":" +
                  std::to_string(b.EvaluationsReprises) + ",\"steps\":{";
  for (std::size_t k = 0; k < NombreEtapesCalcul; ++k) {
    const TTravailEtape& e = b.Etapes[k];
    if (k != 0) s += ',';
    s += std::string("\"") + Etapes[k] + "\":{\"evaluations\":" + std::to_string(e.Evaluations) +
         ",\"at_one_place\":" + std::to_string(e.EvaluationsALaPlace) + ",\"lifted\":" +
         std::to_string(e.Leves) + ",\"placed\":" + std::to_string(e.Places) + "}";
  }
  // Closes the steps first, then the object itself.
  return s + "}}";
}

// Assembled by hand without any escaping, which works because only numbers and fixed names go in.
// Messages and Solution hold free text and are left out; adding them would require escaping.
std::string Json(const TResultat& r) {
  const auto liste = [](const std::vector<std::int32_t>& v) {
    std::string s = "[";
    for (std::size_t k = 0; k < v.size(); ++k) {
      if (k != 0) s += ',';
      s += std::to_string(v[k]);
    }
    return s + "]";
  };
  const auto secondes = [](double s) {
    char texte[32];
    // snprintf is given the size of the buffer, so an enormous value would be cut short rather
    // than written past its end.
    std::snprintf(texte, sizeof texte, "%.3f", s);
    return std::string(texte);
  };
  const auto microsecondes = [](double us) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.1f", us);
    return std::string(texte);
  };
  const TResultat::TDurees& d = r.Durees;
  const std::string split =
      "{\"start\":" + secondes(d.Demarrage) + ",\"base\":" + secondes(d.Base) + ",\"import\":" +
      secondes(d.Import) + ",\"model\":" + secondes(d.Modele) + ",\"calculation\":" +
      secondes(d.Calcul) + ",\"writing\":" + secondes(d.Ecriture) + ",\"solution\":" +
      secondes(d.Solution) + ",\"wall\":" + secondes(d.Total) + "}";
  // "seconds" includes the writing into the tables, so it matches the sum of "calculation" and
  // "writing" in the split, apart from rounding.
  return "{\"courses\":" + std::to_string(r.Cours) + ",\"placed\":" + std::to_string(r.Places) +
         ",\"failed\":" + std::to_string(r.Echecs) + ",\"not_placed\":" +
         std::to_string(r.NonPlaces) + ",\"seconds\":" + secondes(r.Secondes) +
         ",\"evaluations\":" + std::to_string(r.Evaluations) + ",\"evaluations_kept\":{\"results\":" +
         std::to_string(r.ResultatsGardes) + ",\"values\":" + std::to_string(r.ValeursReprises) +
         "},\"evaluation_us\":{\"sampled\":" +
         std::to_string(r.DureeEvaluation.Mesurees) + ",\"median\":" +
         microsecondes(r.DureeEvaluation.Mediane) + ",\"p90\":" +
         microsecondes(r.DureeEvaluation.P90) + ",\"p99\":" +
         microsecondes(r.DureeEvaluation.P99) + "},\"split\":" + split +
         ",\"statistics\":{\"teachers\":" + liste(r.StatistiquesProfesseurs) +
         ",\"classes\":" + liste(r.StatistiquesClasses) + "},\"budget\":" + JsonBilan(r.Bilan) +
         "}";
}

bool EcrireSolution(const std::string& dossier, const TResultat& r) {
  // Binary mode keeps a single '\n' at the end of each line on every platform. An existing
  // SOLUTION.tsv is replaced.
  std::ofstream flux(fs::path(dossier) / "SOLUTION.tsv", std::ios::binary);
  for (const std::string& ligne : r.Solution) flux << ligne << '\n';
  // Flushing before the test brings out errors still hidden by the buffer, such as a full disk. A
  // file that could not be opened also gives false, since the stream stays in its failed state.
  return static_cast<bool>(flux.flush());
}

}  // namespace zem::BancEcole
