/*
 * Turns rows of the services table into what a display shows: cell texts, totals, styles and
 * colours, and the rows handed to the export of lists. The routines taking a row number first
 * check it against the current table, then read the row by its level: 1 a discipline, 2 a teacher
 * or class, 3 a service, 4 a course. The mode shared through WinServi decides which name table a
 * row's resource and linked names index, so a row number holds only for the table built in that
 * mode. Opening or closing a row changes visibility flags, then has the display order rebuilt.
 */
#include "features/services/WinAffService.h"

#include <algorithm>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "features/services/WinServi.h"
#include "framework/Crochets.h"
#include "framework/TexteLocale.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Traces.h"

namespace zem::WinAffService {

namespace {

namespace S = WinServi;
namespace L = WinRelationCoursRessource;
using Traduction::Traduire;

// The keys must stay equal to those passed to Traduire below; the texts are registered by
// Initialiser.
const Traduction::TTexte TextesWinAffService[] = {
    {"FicServiSansDiscipline", "Sans discipline"},
    {"WinAffServiceParametrageListe", "Paramétrage de la liste"},
    {"WinAffServiceAfficherPonderationNulle", "Afficher les cours de pondération nulle"},
};

const S::TLigneService& Ligne(std::uint32_t n) { return S::Ligne(n); }
// Rows are numbered from 1, so 0 is refused like a number past the end; callers then answer with
// an empty or neutral value instead of reading the table.
bool Valide(std::uint32_t n) { return n >= 1 && n <= S::NombreLignes(); }

// Zero gives an empty text, so a cell without a value stays blank rather than showing a zero
// duration.
std::string SiPositif(std::int32_t v) { return v > 0 ? TexteDuree(v) : std::string(); }
std::string SiNegatif(std::int32_t v) { return v < 0 ? TexteDuree(v) : std::string(); }

std::string Coupe(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

// The linked names of a row in the order of their ranks.
std::vector<std::uint32_t> LieesEnOrdre(const S::TLigneService& l) {
  // Sorted on a copy, so that the row keeps its own order. The numbers index the teachers' table
  // in class mode and the resources' table otherwise, hence the two rank lookups.
  std::vector<std::uint32_t> v = l.Liees;
  std::sort(v.begin(), v.end(), [](std::uint32_t a, std::uint32_t b) {
    return S::ModeClasses ? S::Professeurs().Rang(a) < S::Professeurs().Rang(b)
                          : S::Ressources().Rang(a) < S::Ressources().Rang(b);
  });
  return v;
}

// Takes a record number of the base, not an index in the name tables of WinServi. A kind outside
// the four named ones is read as a room.
std::string NomDeRessource(std::uint8_t genre, std::uint32_t n) {
  switch (genre) {
    case L::Professeur: return WinProfesseur::LibelleProfesseur(n, 2);
    case L::Groupe: return WinGroupe::Unite().Valeur(n, &TGroupe::Nom);
    case L::Classe: return WinClasse::Unite().Valeur(n, &TClasse::Nom);
    case L::PartieDeClasse: return WinPartieDeClasse::Unite().Valeur(n, &TPartieDeClasse::Nom);
    default: return WinSalle::Unite().Valeur(n, &TSalle::Nom);
  }
}

}  // namespace

std::string TexteDuree(std::int32_t milliemes) {
  // The places per hour are raised to at least 1, so a base holding 0 there never passes a zero
  // scale to the conversion.
  return TCustomTime::DureePlacesEnChaine(
      true, std::max(WinPreference::InfosBaseCourante().PlacesParHeure, 1), milliemes);
}

std::string TexteDiscipline(std::uint32_t n) {
  if (!Valide(n)) return {};
  const S::TLigneService& l = Ligne(n);
  // A discipline with an empty code is shown as if the row had none. Otherwise the code takes at
  // most 8 characters and the label 24, so with the blank between them the text never exceeds 33.
  if (l.Discipline != 0) {
    const TDiscipline& d = S::Disciplines()[l.Discipline];
    if (!d.Nom.str().empty()) {
      std::string t = Coupe(d.Nom.str(), 8);
      t += ' ';
      t += Coupe(d.Libelle.str(), 24);
      return t;
    }
  }
  return Traduire("FicServiSansDiscipline");
}

std::string TexteRessource(std::uint32_t n) {
  if (!Valide(n) || Ligne(n).Ressource == 0) return {};
  const S::TLigneService& l = Ligne(n);
  // In class mode a group or a part shows the name of its class here; TextePartie gives the part's
  // own name.
  if (S::ModeClasses) return S::Ressources()[l.Ressource].NomDeClasse;
  return S::Professeurs()[l.Ressource].Libelle;
}

std::string TexteRessourcesDuService(std::uint32_t n) {
  // Linked names belong to services and their courses, so levels 1 and 2 give nothing.
  if (!Valide(n) || Ligne(n).Niveau() < 3) return {};
  std::string t;
  for (const std::uint32_t m : LieesEnOrdre(Ligne(n))) {
    if (!t.empty()) t += S::ModeClasses ? ", " : ",";
    t += S::ModeClasses ? S::Professeurs()[m].Libelle : S::Ressources()[m].Nom;
  }
  return t;
}

std::string TexteDureeEnseignee(std::uint32_t n) {
  return Valide(n) ? SiPositif(Ligne(n).DureeEnseignee) : std::string();
}

std::string TexteEcartOuPonderation(std::uint32_t n) {
  if (!Valide(n)) return {};
  const S::TLigneService& l = Ligne(n);
  // With the weighting chosen, the gap is never shown: rows without a course, and all rows of the
  // class mode, stay empty.
  if (ChoixPonderation == 1) {
    if (l.Cours != 0 && !S::ModeClasses) return WinPonderation::TextePonderation(l.Ponderation);
    return {};
  }
  // Unlike most values, a negative gap is shown too; only zero leaves the cell empty.
  return l.Ecart != 0 ? TexteDuree(l.Ecart) : std::string();
}

std::string TexteHeuresSupp(std::uint32_t n) {
  // Overtime is shown at levels 1 and 2 only, and only when positive; TexteHSANegatives covers the
  // other sign.
  if (!Valide(n) || Ligne(n).Niveau() >= 3 || Ligne(n).HeuresSupp <= 0) return {};
  // Built piece by piece: GCC 12's optimised build warns falsely of an
  // overlapping copy on "+" + std::string.
  std::string texte(1, '+');
  texte += TexteDuree(Ligne(n).HeuresSupp);
  return texte;
}

std::string TexteHSANegatives(std::uint32_t n) {
  if (!Valide(n)) return {};
  const S::TLigneService& l = Ligne(n);
  if (l.Niveau() == 2) {
    // The shortfall of a teacher or class is what is taught and its AHE less the service due:
    // 15000 + 1000 - 18000 gives -2000, which is shown, while 19000 in place of 15000 gives 2000
    // and an empty text. The sum is made in 64 bits and only its low end is clamped, since
    // positive results are dropped.
    const std::int64_t v = static_cast<std::int64_t>(l.DureePonderee) + l.AHE - l.Apport;
    return v < 0 ? TexteDuree(static_cast<std::int32_t>(std::max<std::int64_t>(v, INT32_MIN)))
                 : std::string();
  }
  // A discipline row reads its stored total instead of applying the formula to its own sums, where
  // one teacher's surplus could hide another's shortfall.
  if (l.Niveau() == 1) return SiNegatif(l.HeuresSuppNegatives);
  return {};
}

std::string TexteMatiere(std::uint32_t n) {
  if (!Valide(n) || Ligne(n).Niveau() < 3 || Ligne(n).Matiere == 0) return {};
  return S::Matieres()[Ligne(n).Matiere].Libelle;
}

std::string TextePartie(std::uint32_t n) {
  if (!Valide(n) || Ligne(n).Ressource == 0 || !S::ModeClasses) return {};
  const S::TNomRessource& r = S::Ressources()[Ligne(n).Ressource];
  // Only a part of a class fills this column; a whole class or a group leaves it empty.
  return r.Genre == S::NomPartie ? r.Nom : std::string();
}

std::string TexteAHE(std::uint32_t n) {
  if (!Valide(n)) return {};
  const S::TLigneService& l = Ligne(n);
  // A discipline row shows its AHE even when zero; a teacher or class row shows it only when
  // positive.
  if (l.Niveau() == 1) return TexteDuree(l.AHE);
  if (l.Niveau() == 2) return SiPositif(l.AHE);
  return {};
}

std::string TexteAlternance(std::uint32_t n) {
  if (!Valide(n) || Ligne(n).Cours == 0) return {};
  const S::TLigneService& l = Ligne(n);
  // An alternation with a numerator is written as a fraction over the base's common denominator,
  // for instance "1/2". A numerator of 0 falls through to the count of weeks below.
  const std::uint32_t numerateur =
      WinAlternance::Unite().Valeur(l.Alternance, &TAlternance::Numerateur);
  if (numerateur != 0) {
    std::string t = std::to_string(numerateur);
    t += '/';
    t += std::to_string(WinPreference::InfosBaseCourante().DenominateurAlternance);
    return t;
  }
  // The weeks of the course's link with the row's teacher or class.
  const TCours* k = WinCours::Unite().Vue().Si(l.Cours);
  if (!k) return {};
  std::uint8_t genre = L::Professeur;
  std::uint32_t ressource = 0;
  if (S::ModeClasses) {
    // The link is searched under the class kind, so the row's class is preferred to its resource,
    // which can be a group or a part.
    const S::TNomRessource& r = S::Ressources()[l.Classe != 0 ? l.Classe : l.Ressource];
    genre = L::Classe;
    ressource = r.Numero;
  } else {
    ressource = S::Professeurs()[l.Ressource].Numero;
  }
  for (const std::uint32_t m : L::Unite().NumerosDeLaCle(
           L::IndexCours, [&](TRelationCoursRessource& r) { r.Cours = l.Cours; },
           [&](const TRelationCoursRessource& r) { return r.Cours == l.Cours; })) {
    // A link counts when it is of the same kind and number and shares a week with the course. The
    // first such link ends the search, and the count is that of its whole domain, not of the
    // shared weeks.
    const TRelationCoursRessource& r = L::Unite().Vue()[m];
    if (r.GenreRessource == genre && r.Ressource == ressource &&
        !(r.DomaineRelation * k->DomaineCours).Vide())
      return std::to_string(r.DomaineRelation.Cardinal());
  }
  return {};
}

std::string TexteModalite(std::uint32_t n) {
  if (!Valide(n) || Ligne(n).Niveau() < 3) return {};
  const TModalite* m = WinModalite::Unite().Vue().Si(Ligne(n).Modalite);
  if (!m) return {};
  // The code is preferred as the shorter form; a modality without one shows its label.
  return m->Code.str().empty() ? m->Libelle.str() : m->Code.str();
}

std::string TexteApport(std::uint32_t n) {
  if (!Valide(n) || Ligne(n).Niveau() >= 3) return {};
  return SiPositif(Ligne(n).Apport);
}

std::vector<std::string> NomsCoursAvec(std::uint32_t n) {
  if (!Valide(n) || Ligne(n).Cours == 0) return {};
  const std::uint32_t cours = Ligne(n).Cours;
  // Resources are compared by kind and number, so one linked several times to the course appears
  // once, while two homonyms both remain.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  for (const std::uint32_t m : L::Unite().NumerosDeLaCle(
           L::IndexCours, [&](TRelationCoursRessource& r) { r.Cours = cours; },
           [&](const TRelationCoursRessource& r) { return r.Cours == cours; })) {
    const TRelationCoursRessource& r = L::Unite().Vue()[m];
    const std::pair<std::uint8_t, std::uint32_t> x{r.GenreRessource, r.Ressource};
    if (std::find(ressources.begin(), ressources.end(), x) == ressources.end())
      ressources.push_back(x);
  }
  // Kind by kind, each kind in the order of its names.
  std::vector<std::pair<std::uint8_t, std::string>> noms;
  for (const auto& [g, x] : ressources) noms.emplace_back(g, NomDeRessource(g, x));
  // The kind comes first, so names of different kinds never mix; the stable sort keeps equal names
  // in the order of their links.
  std::stable_sort(noms.begin(), noms.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return ComparerTexteLocale(a.second, b.second, true) < 0;
  });
  std::vector<std::string> textes;
  // The binding is a plain reference, not a const one, so that the name is really moved out of the
  // local list.
  for (auto& [g, nom] : noms) textes.push_back(std::move(nom));
  return textes;
}

std::string TexteCoursAvec(std::uint32_t n) {
  std::string t;
  for (const std::string& nom : NomsCoursAvec(n)) {
    if (!t.empty()) t += ", ";
    t += nom;
  }
  return t;
}

std::string TexteDureePonderee(std::uint32_t n) {
  return Valide(n) ? SiPositif(Ligne(n).DureePonderee) : std::string();
}

std::string TexteNonAssure(std::uint32_t n) {
  return Valide(n) ? SiPositif(Ligne(n).NonAssure) : std::string();
}

std::string TexteBesoinsReels(std::uint32_t n) {
  if (!Valide(n) || Ligne(n).Niveau() != 1 || Ligne(n).Discipline == 0) return {};
  // Real needs are the service due plus the overtime: 36000 and 2000 show as a duration of 38000
  // thousandths. A row without discipline has none.
  return SiPositif(Ligne(n).Apport + Ligne(n).HeuresSupp);
}

std::string TexteBesoinsTRMD(std::uint32_t n) {
  if (!Valide(n) || Ligne(n).Niveau() != 1 || Ligne(n).Discipline == 0) return {};
  const std::int32_t b = BesoinsTRMDLigne(n);
  // This value is in minutes, not in thousandths of a place, so it goes through its own conversion
  // and not through TexteDuree.
  return b > 0 ? TCustomTime::DureeEnChaine(TCustomTime::MinutesEnCentiemes(b), true, false)
               : std::string();
}

// ---- Totals

std::string TexteTotalApports() { return SiPositif(S::Totaux().Apport); }
std::string TexteTotalDureesEnseignees() { return SiPositif(S::Totaux().DureeEnseignee); }
std::string TexteTotalEcarts() { return SiPositif(S::Totaux().Ecart); }
std::string TexteTotalDureesPonderees() {
  // The weighted total is derived from the two others, so it follows them; it is shown even when
  // zero.
  return TexteDuree(S::Totaux().DureeEnseignee + S::Totaux().Ecart);
}
std::string TexteTotalAHE() { return SiPositif(S::Totaux().AHE); }
std::string TexteTotalHeuresSupp() { return SiPositif(S::Totaux().HeuresSupp); }
std::string TexteTotalHSANegatives() { return SiNegatif(S::Totaux().HeuresSuppNegatives); }
std::string TexteTotalNonAssure() { return SiPositif(S::Totaux().NonAssure); }

std::string TexteTotalBesoinsReels() {
  std::int64_t total = 0;
  S::ParcourirLignesServices([&](std::uint32_t n) {
    const S::TLigneService& l = Ligne(n);
    // Only visible discipline rows are added: the rows beneath them would count the same hours
    // again. Those outside teaching are left out, as in the total of forecast needs, so both
    // totals cover the same disciplines.
    if (l.Visible && l.Niveau() == 1 && l.Discipline != 0 && !l.HorsEnseignement)
      total += static_cast<std::int64_t>(l.Apport) + l.HeuresSupp;
    // False lets the walk go on to the last row.
    return false;
  });
  // The sum is kept in 64 bits and brought back into range only here, so that many rows cannot
  // overflow it on the way.
  return TexteDuree(static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX)));
}

std::string TexteTotalBesoinsTRMD() {
  std::int64_t total = 0;
  S::ParcourirLignesServices([&](std::uint32_t n) {
    const S::TLigneService& l = Ligne(n);
    if (l.Visible && l.Niveau() == 1 && l.Discipline != 0 && !l.HorsEnseignement)
      total += BesoinsTRMDLigne(n);
    return false;
  });
  return TCustomTime::DureeEnChaine(
      TCustomTime::MinutesEnCentiemes(static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, INT32_MAX))),
      true, false);
}

// ---- Look

TStyle StyleLigne(std::uint32_t n) {
  TStyle s;
  if (!Valide(n)) return s;
  const S::TLigneService& l = Ligne(n);
  // Rows without a course are headings and are bold; italics mark a course that comes from a base
  // other than the current one.
  s.Gras = l.Cours == 0;
  s.Italique = l.Cours != 0 && l.Base != NetBase::BaseCourante;
  return s;
}

int CouleurFondLigne(std::uint32_t n, bool selectionnee, int niveauColonne) {
  if (selectionnee) return CouleurSelection;
  if (!Valide(n)) return 1;
  const S::TLigneService& l = Ligne(n);
  // Cells of columns above the row's own level keep the plain colour 1: a level 3 row has 1 in
  // columns of levels 1 and 2, and 2 from level 3 on. A discipline row has one colour throughout.
  switch (l.Niveau()) {
    case 1: return 5;
    case 2: return niveauColonne >= 2 ? 4 : 1;
    case 3: return niveauColonne >= 3 ? 2 : 1;
    default: return 1;
  }
}

int CouleurTexteLigne(std::uint32_t n, bool selectionnee, int niveauColonne) {
  if (selectionnee) return CouleurSelection;
  if (!Valide(n)) return CouleurNoire;
  const int niveau = Ligne(n).Niveau();
  // White goes with the single background that CouleurFondLigne gives a discipline row; changing
  // one calls for the other.
  if (niveau == 1) return CouleurBlanche;
  // Up to the row's own level the skin's colour, beyond it black.
  const int limite = niveau - 1;
  // With level 3 the limit is 2: columns of levels 1 and 2 take colour 3, those of levels 3 and 4
  // are black.
  return niveauColonne <= limite ? 3 : CouleurNoire;
}

bool EstCoEnseignement(std::uint32_t n) {
  return Valide(n) && Ligne(n).Cours != 0 && WinCours::EstCoEnseignementCours(Ligne(n).Cours);
}

bool CoEnseignementNonAdmis(std::uint32_t n) {
  return EstCoEnseignement(n) && !WinCours::ModaliteAutoriseCoEnseignementCours(Ligne(n).Cours);
}

bool AlternanceParDefaut(std::uint32_t n) {
  // Alternation numbers 0 and 1 both count as default; headings never do.
  return Valide(n) && Ligne(n).Cours != 0 && Ligne(n).Alternance < 2;
}

bool CoursFilsPersonnalise(std::uint32_t n) {
  if (!Valide(n) || Ligne(n).Cours == 0) return false;
  const auto vue = WinCours::Unite().Vue();
  const TCours* k = vue.Si(Ligne(n).Cours);
  if (!k || k->Parente != WinCours::CoursFils) return false;
  // The father is looked up in the same view as the child; one that is absent gives false.
  const TCours* pere = vue.Si(k->CoursPere);
  return pere && pere->ModeRepartition == 2;
}

// ---- Opening and closing

bool BasculerDeploiementLigne(std::uint32_t n) {
  if (!Valide(n)) return false;
  // The row is copied because the loops below write to rows of the same table while still
  // comparing them with it.
  const S::TLigneService x = Ligne(n);
  const int niveau = x.Niveau();
  if (niveau == 4) return false;
  const std::vector<std::uint32_t>& ordre = S::OrdreArborescence();
  // In the tree's order the rows under a row follow it directly, so each loop starts just after it
  // and stops at the first row that no longer belongs. A change of that order would break every
  // branch below.
  const std::size_t debut = S::PlaceDansArborescence(n) + 1;
  const auto memeDiscipline = [&](const S::TLigneService& y) {
    return y.RangDiscipline == x.RangDiscipline && y.Discipline == x.Discipline;
  };
  // Both ranks are needed along with the discipline, so that a resource found again under another
  // discipline is not touched.
  const auto memeRessource = [&](const S::TLigneService& y) {
    return memeDiscipline(y) && y.PremierRang == x.PremierRang && y.RangRessource == x.RangRessource;
  };
  if (niveau == 1) {
    // The first row with a resource tells whether the discipline is open. For a hidden teacher row
    // followed by its service and course, the answer is closed and only the teacher appears; asked
    // again, all three are hidden.
    bool ouverte = false;
    for (std::size_t i = debut; i < ordre.size(); ++i) {
      const S::TLigneService& y = Ligne(ordre[i]);
      if (!memeDiscipline(y)) break;
      if (y.Ressource != 0) {
        ouverte = y.Visible;
        break;
      }
    }
    for (std::size_t i = debut; i < ordre.size(); ++i) {
      S::TLigneService& y = S::LigneModifiable(ordre[i]);
      if (!memeDiscipline(y)) break;
      // Rows of the discipline without a resource keep their visibility.
      if (y.Ressource == 0) continue;
      // Closing hides every depth, whereas opening shows only level 2, so a discipline always
      // opens with its services folded.
      if (ouverte)
        y.Visible = false;
      else if (y.Niveau() == 2)
        y.Visible = true;
    }
  } else if (niveau == 2) {
    // The state of the first subject row decides.
    bool ouvrir = true;
    for (std::size_t i = debut; i < ordre.size(); ++i) {
      const S::TLigneService& y = Ligne(ordre[i]);
      if (!memeRessource(y)) break;
      if (y.Niveau() == 3) {
        ouvrir = !y.Visible;
        break;
      }
    }
    // Sets service rows to the chosen state. Course rows are hidden on closing but left alone on
    // opening, so a service does not unfold its courses by itself.
    const auto appliquer = [&](std::size_t depuis, const std::function<bool(const S::TLigneService&)>& sous) {
      for (std::size_t i = depuis; i < ordre.size(); ++i) {
        S::TLigneService& y = S::LigneModifiable(ordre[i]);
        if (!sous(y)) break;
        if (y.Niveau() == 3)
          y.Visible = ouvrir;
        else if (y.Niveau() == 4 && !ouvrir)
          y.Visible = false;
      }
    };
    appliquer(debut, memeRessource);
    if (S::ModeClasses) {
      // The parts of the class (and the class's other resources) follow.
      const std::string& nomClasse = S::Ressources()[x.Ressource].NomDeClasse;
      // The class's other resources that come later in the tree take the state already decided for
      // the clicked row rather than toggling their own, so the class opens or closes as one.
      for (std::size_t i = debut; i < ordre.size(); ++i) {
        const S::TLigneService& y = Ligne(ordre[i]);
        if (!memeDiscipline(y) || y.Ressource == 0) break;
        if (S::Ressources()[y.Ressource].NomDeClasse != nomClasse) break;
        // The clicked resource was handled above, and deeper rows are reached through their level
        // 2 row.
        if (y.Niveau() != 2 || y.RangRessource == x.RangRessource) continue;
        const std::uint32_t premier = y.PremierRang, rang = y.RangRessource;
        // The ranks compared are those of the row just found, not of the clicked one, which stops
        // the pass at the end of that resource's rows.
        appliquer(i + 1, [&](const S::TLigneService& z) {
          return memeDiscipline(z) && z.PremierRang == premier && z.RangRessource == rang;
        });
      }
    }
  } else {
    // A service is told apart by its subject, its linked names and its modality, so two services
    // in one subject with different teachers or classes open separately.
    const auto sous = [&](const S::TLigneService& y) {
      return memeRessource(y) && y.RangMatiere == x.RangMatiere && y.RangsLiees == x.RangsLiees &&
             y.Modalite == x.Modalite;
    };
    bool visible = false;
    bool trouve = false;
    for (std::size_t i = debut; i < ordre.size(); ++i) {
      S::TLigneService& y = S::LigneModifiable(ordre[i]);
      if (!sous(y)) break;
      if (y.Cours == 0) continue;
      // The first course row decides for all: if it is hidden, every course of the service is
      // shown, which also levels rows left in mixed states.
      if (!trouve) {
        visible = !y.Visible;
        trouve = true;
      }
      y.Visible = visible;
    }
  }
  // Comes after the last change of visibility, since the displayed ranks depend on those flags;
  // without it the list would still show the former rows.
  S::ActualiserOrdreAffichage();
  return true;
}

namespace {

namespace SCP = WinStructureClassePrev;
namespace RDS = WinRelationDisciplineStructurePRV;

bool PrevisionParClasses() { return WinPreference::InfosBaseCourante().PrevisionParClasses != 0; }

// The forecast structure holds something outside the default discipline:
// a structure of planned classes when the forecast works by planned
// classes, a discipline link of the structures otherwise.
bool StructureHorsDisciplineParDefaut() {
  // In both modes the walk stops at the first record with another discipline, and a table that is
  // not open counts as holding none.
  const std::uint32_t defaut = WinDiscipline::NumeroDisciplineParDefaut();
  if (PrevisionParClasses()) {
    if (!SCP::Unite().Handle()) return false;
    return SCP::Unite().Parcourir(SCP::IndexDiscipline,
                                  [defaut] { return SCP::Unite().Tampon()->Discipline != defaut; });
  }
  if (!RDS::Unite().Handle()) return false;
  return RDS::Unite().Parcourir(RDS::IndexDiscipline,
                                [defaut] { return RDS::Unite().Tampon()->Discipline != defaut; });
}

// The row's AHE (thousandths of a place) in minutes.
std::int64_t MinutesAHE(const S::TLigneService& l) {
  const std::int64_t places = std::max<std::int32_t>(WinPreference::InfosBaseCourante().PlacesParHeure, 1);
  // Multiplying first keeps the fractions of a place: at 2 places per hour, an AHE of 3000 gives
  // 3000 * 60 / 2 / 1000 = 90 minutes. What is left below a minute is dropped.
  return static_cast<std::int64_t>(l.AHE) * 60 / places / 1000;
}

}  // namespace

std::int32_t BesoinsTRMDLigne(std::uint32_t n) {
  if (!Valide(n)) return 0;
  const S::TLigneService& l = Ligne(n);
  if (l.Discipline == 0 || l.Discipline > S::Disciplines().Nombre()) return 0;
  // The row's discipline by its code in the base.
  TGardePosition gardeDiscipline(WinDiscipline::Unite());
  // A code not found in the base gives 0 at once, without the row's AHE.
  if (!WinDiscipline::AllerALaDisciplineDeNom(S::Disciplines()[l.Discipline].Nom.str())) return 0;
  // Read now, while the record found is still the current one.
  std::uint32_t discipline = WinDiscipline::Unite().NumeroCourant();
  std::int64_t besoins = 0;
  if (PrevisionParClasses()) {
    if (SCP::Unite().Handle()) {
      TGardePosition garde(SCP::Unite());
      SCP::ParcourirStructuresClassePrevDeDiscipline(discipline, [&besoins] {
        // One record stands for several identical classes, so its weighted duration is multiplied:
        // 120 minutes for 3 structures add 360. The product is made in 64 bits.
        besoins += static_cast<std::int64_t>(SCP::DureePondereeStructureClassePrevCourante()) *
                   SCP::Unite().Tampon()->NombreStructures;
        return false;
      });
    }
  } else {
    // Links of the default discipline are searched under its own number, so discipline 1 is
    // replaced before the walk; the branch by planned classes uses the number as found.
    if (discipline == 1) discipline = WinDiscipline::NumeroDisciplineParDefaut();
    if (RDS::Unite().Handle() && WinStructurePRV::Unite().Handle()) {
      TGardePosition garde(RDS::Unite());
      RDS::ParcourirRelationsDisciplineStructurePRVDeLaDiscipline(discipline, [&besoins] {
        const TStructurePRV* st = WinStructurePRV::Unite().Vue().Si(RDS::Unite().Tampon()->StructurePRV);
        // A link whose structure no longer exists adds nothing.
        if (st)
          besoins += WinPonderation::AppliquerPonderation(static_cast<std::int32_t>(st->DureeMEF),
                                                          WinPonderation::ValeurPonderation(st->Ponderation));
        return false;
      });
    }
  }
  // The AHE is added in both modes, so a discipline without any forecast can still have needs.
  besoins += MinutesAHE(l);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(besoins, INT32_MIN, INT32_MAX));
}

bool ExisteBesoinsTRMD() {
  // The discipline links must exist even when the forecast works by planned classes. The handle is
  // tested before the count, so a closed table is not asked for its size.
  return StructureHorsDisciplineParDefaut() && RDS::Unite().Handle() && RDS::Unite().Nombre() != 0 &&
         WinCours::TousCoursExtraitsDansDomaine();
}

// ---- The export of lists

int ServicesAffichesPourExport() {
  // Any other work group answers 0, so the export does not take rows from a display that is no
  // longer current.
  return WinAffichage::GroupeDeTravailCourant == 4 ? S::DernierAffichageEntre : 0;
}

std::vector<WinExpor::TLigneServiceExport> LignesServicesPourExport() {
  // The export writes durations in half places of the grid; the rows hold
  // thousandths of a place.
  const auto demiPlaces = [](std::int32_t milliemes) {
    // Rounds to the nearest half place, halves away from zero: 1250 gives (2500 + 500) / 1000 = 3,
    // and -1250 gives -3. The added 500 takes the value's sign because integer division cuts
    // towards zero.
    return static_cast<std::int32_t>(
        (static_cast<std::int64_t>(milliemes) * 2 + (milliemes < 0 ? -500 : 500)) / 1000);
  };
  std::vector<WinExpor::TLigneServiceExport> lignes;
  // Goes through display ranks, from 1, so the export has exactly the visible rows in the order
  // shown.
  for (std::uint32_t rang = 1; rang <= S::NombreLignesVisibles(); ++rang) {
    const std::uint32_t n = S::LigneAuRang(rang);
    if (!Valide(n)) continue;
    const S::TLigneService& l = Ligne(n);
    WinExpor::TLigneServiceExport e;
    e.ParClasse = S::ModeClasses;
    if (l.Ressource != 0) {
      if (S::ModeClasses) {
        const S::TNomRessource& r = S::Ressources()[l.Ressource];
        e.Ressource = r.Numero;
        // The kind goes with the number, since the same number can exist as a class, a group and a
        // part.
        e.GenreRessource = r.Genre == S::NomPartie   ? TGenreRessource::PartieDeClasse
                           : r.Genre == S::NomGroupe ? TGenreRessource::Groupe
                                                     : TGenreRessource::Classe;
      } else {
        e.Ressource = S::Professeurs()[l.Ressource].Numero;
        e.GenreRessource = TGenreRessource::Professeur;
      }
    }
    if (l.Matiere != 0) e.Matiere = S::Matieres()[l.Matiere].Numero;
    e.Cours = l.Cours;
    // A discipline without a code is shown as no discipline.
    if (l.Discipline != 0 && !S::Disciplines()[l.Discipline].Nom.str().empty())
      e.Discipline = S::DisciplineDeLigne(l.Discipline);
    e.Modalite = l.Modalite;
    e.Ponderation = l.Ponderation;
    // Tells the reader whether the weighting or the gap was on display, since the row carries both
    // values.
    e.AvecPonderations = ChoixPonderation == 1;
    e.Alternance = TexteAlternance(n);
    for (const std::uint32_t m : LieesEnOrdre(l)) {
      if (S::ModeClasses)
        e.Professeurs.push_back(S::Professeurs()[m].Libelle);
      else
        e.Classes.push_back(S::Ressources()[m].Nom);
    }
    // The names of the course's resources are given in class mode only; a row without a course
    // leaves the list empty.
    if (S::ModeClasses) e.Ressources = NomsCoursAvec(n);
    // The values of the display's columns: the service due, the duration
    // taught, the weighting's gap, the weighted duration, the AHE and the
    // overtime.
    e.Apport = l.Niveau() < 3 ? demiPlaces(l.Apport) : 0;
    e.Enseigne = demiPlaces(l.DureeEnseignee);
    e.Pondere = demiPlaces(l.Ecart);
    e.Total = demiPlaces(l.DureePonderee);
    e.AHE = l.Niveau() < 3 ? demiPlaces(l.AHE) : 0;
    e.HSA = l.Niveau() < 3 ? demiPlaces(l.HeuresSupp) : 0;
    lignes.push_back(std::move(e));
  }
  return lignes;
}

bool ParametrerListe() {
  // Without a dialog installed by the screens, nothing changes and the answer is as for a
  // cancelled one.
  if (!Services.DemanderCase) return false;
  // The dialog works on a copy, so that cancelling leaves the setting as it was.
  bool coche = S::AfficherPonderationNulle;
  if (!Services.DemanderCase(Traduire("WinAffServiceParametrageListe"),
                             Traduire("WinAffServiceAfficherPonderationNulle"), coche))
    return false;
  S::AfficherPonderationNulle = coche;
  return true;
}

void Initialiser() {
  Crochets::Declarer("WinAffService::Services", "zem_services_lignes", Services,
                     {ZEM_CROCHET(TServices, DemanderCase, "FicAffServiceProfesseur")});
  // The dialog is emptied here, so the screens must install theirs after this call.
  Services.DemanderCase = {};
  // The export reaches the displays through these two pointers, as its header is included here and
  // a call the other way would make the two depend on each other.
  WinExpor::Services.ServicesAffiches = &ServicesAffichesPourExport;
  WinExpor::Services.LignesServices = &LignesServicesPourExport;
  Traduction::AjouterTextes(TextesWinAffService);
  // Both settings go back to their defaults whenever the module is initialised.
  ChoixPonderation = 0;
  AvecBesoinsTRMD = false;
}

void Finaliser() {}

}  // namespace zem::WinAffService
