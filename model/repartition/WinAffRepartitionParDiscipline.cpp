/*
 * Builds the rows and cell texts for the distribution of service time by discipline, and the list
 * of one teacher's services with subtotals. For the disciplines, teachers are first gathered with
 * their discipline and contribution, then the head services are summed in one walk, and the two
 * are joined into rows and totals. For one teacher, the services are collected, sorted, then cut
 * into runs sharing a discipline and a subject. Nothing is kept between calls: the rows are
 * computed again from the tables, and the text functions need only a finished row.
 */
#include "model/repartition/WinAffRepartitionParDiscipline.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "model/services/WinRelationServiceRepartClasse.h"
#include "framework/Times.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/RangsIndex.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"

namespace zem::WinAffRepartitionParDiscipline {

namespace {

namespace SR = WinServiceRepartition;

// The keys must stay identical to those TexteEnseignant passes to Traduire.
const Traduction::TTexte Textes[] = {
    {"FicAffRepartitionParDisciplineSansProf", "Non aff."},
    {"FicAffRepartitionParDisciplineSansProfesseur", "Heures non affectées"},
};

std::int32_t Minutes(std::int32_t centiemes) { return TCustomTime::CentiemesEnMinutes(centiemes); }

// What the head services give each teacher (inside and outside his
// discipline) and each discipline (its unassigned time), in one walk.
struct TSommes {
  // Minutes: first inside the teacher's discipline, second outside it.
  std::map<std::uint32_t, std::pair<std::int32_t, std::int32_t>> ParProfesseur;
  std::map<std::uint32_t, std::int32_t> NonAttribuees;
};

// Needs the complete teacher-to-discipline map, since it decides on which side a service's time
// falls. Durations are converted to minutes one service at a time, before being added.
TSommes Sommer(const std::map<std::uint32_t, std::uint32_t>& disciplineDe) {
  TSommes s;
  TGardePosition garde(SR::Unite());
  SR::Unite().Parcourir(0, [&] {
    const TServiceRepartition& x = *SR::Unite().Tampon();
    // Children are skipped because the head's duration stands for its whole family; adding them
    // would count the time twice.
    if (!x.EstPere) return false;
    const std::int32_t m = Minutes(x.DureeService);
    if (x.Professeur != 0) {
      // A teacher missing from the map, such as the default or undesignated one, has his time put
      // outside; no row reads it, as rows exist only for mapped teachers.
      const auto it = disciplineDe.find(x.Professeur);
      auto& [dans, hors] = s.ParProfesseur[x.Professeur];
      (it != disciplineDe.end() && it->second == x.Discipline ? dans : hors) += m;
    }
    if (x.EtatService == SR::NonAttribue || x.EtatService == SR::EnEchecRepart)
      s.NonAttribuees[x.Discipline] += m;
    return false;
  });
  return s;
}

// Zero gives an empty cell, not a zero duration.
std::string SiPositif(std::int32_t minutes) { return minutes > 0 ? TexteDuree(minutes) : ""; }

}  // namespace

TLignesDisciplines RemplirLignesDisciplines() {
  TLignesDisciplines r;
  const std::uint32_t parDefaut = WinProfesseur::NumeroProfesseurParDefaut();
  const std::uint32_t nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
  const TRangsIndex rangsProfesseurs(WinProfesseur::Unite(), WinProfesseur::IndexNoms);
  // The teachers of each discipline in the order of their names, with what
  // each brings (his service less his AHE time).
  std::map<std::uint32_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>> professeurs;
  std::map<std::uint32_t, std::uint32_t> disciplineDe;
  std::map<std::uint32_t, std::int32_t> apport;
  {
    TGardePosition garde(WinProfesseur::Unite());
    WinProfesseur::Unite().Parcourir(0, [&] {
      const std::uint32_t p = WinProfesseur::Unite().NumeroCourant();
      if (p == parDefaut || p == nonDesigne) return false;
      const std::uint32_t d = WinProfesseur::Unite().Tampon()->Discipline;
      const std::int32_t quotite = WinProfesseur::Unite().Tampon()->QuotiteService;
      // The AHE time is that of the table's current teacher, so it has to be read during the walk,
      // while he is current.
      apport[p] = quotite - WinProfesseur::AHEProfesseurCourant();
      disciplineDe[p] = d;
      professeurs[d].emplace_back(rangsProfesseurs.RangDepuisUn(p), p);
      return false;
    });
  }
  const TSommes sommes = Sommer(disciplineDe);
  // The disciplines in name order, each with its rank from 1 (the default
  // one counted but not shown).
  std::vector<std::pair<std::uint32_t, std::uint32_t>> disciplines;
  std::uint32_t rangDiscipline = 0;
  for (const std::uint32_t d : WinDiscipline::Unite().NumerosDansLOrdre(WinDiscipline::IndexNom)) {
    // Counted before the default discipline is tested, so the ranks keep a gap where it stands: if
    // it is second of three, the others get 1 and 3.
    ++rangDiscipline;
    if (!WinDiscipline::Unite().AppliquerA(d, [] { return WinDiscipline::EstDisciplineParDefaut(); }))
      disciplines.emplace_back(rangDiscipline, d);
  }
  for (const auto& [rang, d] : disciplines) {
    TLigneDiscipline ligne;
    ligne.RangDiscipline = rang;
    ligne.Discipline = d;
    std::vector<TLigneDiscipline> lignesProfs;
    auto& liste = professeurs[d];
    // The pairs compare by rank first, which gives the order of the names.
    std::sort(liste.begin(), liste.end());
    for (const auto& [rangProf, p] : liste) {
      TLigneDiscipline l;
      l.RangDiscipline = rang;
      l.RangProfesseur = rangProf;
      l.Professeur = p;
      l.Discipline = d;
      if (const auto it = sommes.ParProfesseur.find(p); it != sommes.ParProfesseur.end()) {
        l.HeuresDiscipline = it->second.first;
        l.HeuresHorsDiscipline = it->second.second;
      }
      l.Apport = apport[p];
      // At most one of overtime and unfilled time is above zero. With a contribution of 1080
      // minutes, 1200 given makes 120 of overtime; 900 given makes 180 unfilled.
      const std::int32_t a = l.HeuresDiscipline + l.HeuresHorsDiscipline;
      l.HeuresSup = std::max(a - l.Apport, 0);
      l.HeuresInutilisees = a - l.Apport > 0 ? 0 : l.Apport - a;
      ligne.HeuresDiscipline += l.HeuresDiscipline;
      ligne.HeuresHorsDiscipline += l.HeuresHorsDiscipline;
      ligne.Apport += l.Apport;
      // Summed teacher by teacher without offsetting: one with 120 over and another with 180
      // unfilled leave both figures on the discipline's line.
      ligne.HeuresSup += l.HeuresSup;
      ligne.HeuresInutilisees += l.HeuresInutilisees;
      lignesProfs.push_back(l);
    }
    const auto it = sommes.NonAttribuees.find(d);
    const std::int32_t nonAttribuees = it == sommes.NonAttribuees.end() ? 0 : it->second;
    // A discipline without a teacher of its own still shows the time nobody
    // takes, which the totals count.
    if (lignesProfs.empty() && nonAttribuees <= 0) continue;
    // Unassigned time joins the outside column of the discipline, and so the general outside total
    // too. It must be added before the line is copied into the result.
    ligne.HeuresHorsDiscipline += nonAttribuees;
    r.Lignes.push_back(ligne);
    if (nonAttribuees > 0) {
      TLigneDiscipline sans;
      sans.RangDiscipline = rang;
      sans.Discipline = d;
      sans.SansProfesseur = true;
      sans.HeuresDiscipline = nonAttribuees;
      r.Lignes.push_back(sans);
    }
    r.Lignes.insert(r.Lignes.end(), lignesProfs.begin(), lignesProfs.end());
    r.Totaux.Discipline += ligne.HeuresDiscipline;
    r.Totaux.HorsDiscipline += ligne.HeuresHorsDiscipline;
    r.Totaux.Apport += ligne.Apport;
    r.Totaux.HeuresSup += ligne.HeuresSup;
    r.Totaux.Inutilisees += ligne.HeuresInutilisees;
    r.Totaux.NonAffectees += nonAttribuees;
  }
  return r;
}

std::vector<TLigneService> RemplirLignesServices(std::uint32_t professeur) {
  std::vector<TLigneService> lignes;
  TGardePosition gardeProfs(WinProfesseur::Unite());
  TGardePosition gardeServices(SR::Unite());
  SR::ParcourirServicesPeresDeProfesseur(
      professeur,
      [&] {
        const TServiceRepartition x = *SR::Unite().Tampon();
        const std::uint32_t n = SR::Unite().NumeroCourant();
        // A head with children gives way to them; listing both would count the family's time twice
        // in the subtotals.
        if (x.EstPere && x.NombreDeFils > 0) return false;
        TLigneService l;
        l.Service = n;
        l.Duree = x.DureeService;
        l.NomDiscipline = WinDiscipline::Unite().Valeur(x.Discipline, &TDiscipline::Nom);
        l.LibelleMatiere = WinMatiere::Unite().Valeur(x.Matiere, &TMatiere::Libelle);
        for (std::uint32_t c : WinRelationServiceRepartClasse::ClassesDuService(n)) {
          if (!l.Classes.empty()) l.Classes += ", ";
          l.Classes += WinClasse::Unite().Valeur(c, &TClasse::Nom);
          // Cut after each class, so the text never passes 40 bytes however many classes follow.
          if (l.Classes.size() > 40) l.Classes.resize(40);
        }
        lignes.push_back(std::move(l));
        return false;
      },
      true);
  // Discipline and subject come first so that the lines of one subtotal are adjacent, as the
  // grouping below requires. Then the longest duration leads, and the service number settles the
  // remaining ties, making the order the same on every run.
  const auto avant = [](const TLigneService& a, const TLigneService& b) {
    if (const int c = ComparerTexteLocale(a.NomDiscipline, b.NomDiscipline, true)) return c < 0;
    if (const int c = ComparerTexteLocale(a.LibelleMatiere, b.LibelleMatiere, true)) return c < 0;
    if (a.Duree != b.Duree) return static_cast<std::uint32_t>(a.Duree) > static_cast<std::uint32_t>(b.Duree);
    if (const int c = ComparerTexteLocale(a.Classes, b.Classes, true)) return c < 0;
    return a.Service < b.Service;
  };
  std::sort(lignes.begin(), lignes.end(), avant);
  std::int64_t total = 0;
  std::vector<TLigneService> resultat;
  for (std::size_t i = 0; i < lignes.size();) {
    std::size_t j = i;
    // Copied from the run's first line for its discipline and subject; the zero service number
    // then marks it as a subtotal.
    TLigneService sous = lignes[i];
    sous.Service = 0;
    sous.Classes.clear();
    sous.Duree = 0;
    // Uses the same comparisons as the sort, so a run ends exactly where the sorted names change.
    // Services of 150 and 100 give a subtotal of 250, placed above them.
    for (; j < lignes.size() && ComparerTexteLocale(lignes[j].NomDiscipline, lignes[i].NomDiscipline, true) == 0 &&
           ComparerTexteLocale(lignes[j].LibelleMatiere, lignes[i].LibelleMatiere, true) == 0;
         ++j)
      sous.Duree += lignes[j].Duree;
    total += sous.Duree;
    resultat.push_back(sous);
    resultat.insert(resultat.end(), lignes.begin() + static_cast<std::ptrdiff_t>(i),
                    lignes.begin() + static_cast<std::ptrdiff_t>(j));
    i = j;
  }
  // The total line keeps its names empty, which is how EstTotal recognises it. A teacher without
  // services gets an empty list.
  if (total != 0) {
    TLigneService t;
    t.Duree = static_cast<std::int32_t>(total);
    resultat.insert(resultat.begin(), t);
  }
  return resultat;
}

// Expects minutes; the duration in a TLigneService is in hundredths of an hour and must be
// converted first.
std::string TexteDuree(std::int32_t minutes) {
  return TCustomTime::DureeEnChaine(minutes, false, !Times::Reglages().SaisieEnMinutes);
}

std::string TexteEnseignant(const TLigneDiscipline& l, bool court) {
  if (l.SansProfesseur)
    return Traduction::Traduire(court ? "FicAffRepartitionParDisciplineSansProf"
                                      : "FicAffRepartitionParDisciplineSansProfesseur");
  return l.Professeur ? WinProfesseur::LibelleProfesseur(l.Professeur, 2) : std::string();
}

std::string TexteApport(const TLigneDiscipline& l) {
  return l.SansProfesseur ? std::string() : TexteDuree(l.Apport);
}

std::string TexteHeuresDiscipline(const TLigneDiscipline& l) {
  return l.SansProfesseur ? std::string() : TexteDuree(l.HeuresDiscipline);
}

// The unassigned line stores its time in HeuresDiscipline but shows it here, in the column where
// the discipline's line includes it.
std::string TexteHeuresHorsDiscipline(const TLigneDiscipline& l) {
  return TexteDuree(l.SansProfesseur ? l.HeuresDiscipline : l.HeuresHorsDiscipline);
}

std::string TexteInutilise(const TLigneDiscipline& l) {
  return l.SansProfesseur ? std::string() : SiPositif(l.HeuresInutilisees);
}

std::string TexteHeuresSup(const TLigneDiscipline& l) {
  return l.SansProfesseur ? std::string() : SiPositif(l.HeuresSup);
}

std::string TexteEcart(const TLigneDiscipline& l) {
  return l.EstLigneDiscipline() ? TexteEcart(l.HeuresInutilisees, l.HeuresSup) : std::string();
}

// The sign is written by hand, so TexteDuree only receives zero or more: 180 unfilled against 120
// of overtime gives the text for 60, the reverse gives "- " and the same text. Equal figures show
// a zero duration without sign.
std::string TexteEcart(std::int32_t inutilisees, std::int32_t heuresSup) {
  if (heuresSup - inutilisees < 1) return TexteDuree(inutilisees - heuresSup);
  std::string texte = "- ";
  texte += TexteDuree(heuresSup - inutilisees);
  return texte;
}

// Registers the two labels that TexteEnseignant looks up for unassigned lines, so it has to run
// before those are displayed.
void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::WinAffRepartitionParDiscipline
