/*
 * Builds the entries that show a calendar's periods and turns them into texts.
 * ConstruireListePeriodes recreates the store, walks the periods and lets AjouterEntrees cut those
 * of the calendar into entries according to the mode. The handle is at once the list's identity
 * and its record buffer, so an insertion or a walk changes what it points to. Dates are calculated
 * from week numbers, a shift in days and the first day of the year, then written out by TexteDate.
 */
#include "model/courses/WinAffPeriodeCalendrier.h"

#include <cstring>
#include <string>
#include <vector>

#include "framework/Domaine.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "store/Comparai.h"
#include "store/Xi.h"

namespace zem::WinAffPeriodeCalendrier {

namespace {

// TexteDate indexes this with the month number less one, so the keys must stay in calendar order.
constexpr const char* ClesMois[] = {
    "WinParamLongJanvier",   "WinParamLongFevrier", "WinParamLongMars",     "WinParamLongAvril",
    "WinParamLongMai",       "WinParamLongJuin",    "WinParamLongJuillet",  "WinParamLongAout",
    "WinParamLongSeptembre", "WinParamLongOctobre", "WinParamLongNovembre", "WinParamLongDecembre"};

// The entries a period gives in a mode (its runs, or the whole period).
void AjouterEntrees(TListePeriodes liste, std::uint32_t calendrier, int mode) {
  // The period is copied out of the table's buffer, so the entries keep its values even if a call
  // below moves the table.
  const TPeriode p = *WinPeriode::Unite().Tampon();
  const std::uint32_t numero = WinPeriode::Unite().NumeroCourant();
  const auto inserer = [&](TEntreePeriode& e) {
    *liste = e;
    Xi::Inserer(liste);  // an entry of the same name and weeks is dropped
  };
  // Here the weeks stay in one piece even when they have gaps, and a period without weeks still
  // gives an entry. The run modes give none for it, since their loop has nothing to cut.
  if (mode == ModePeriodes) {
    TEntreePeriode e{};
    e.Semaines = p.DomainePeriode;
    e.Periode = numero;
    e.Libelle = p.Libelle;
    e.Abreviation = p.Abreviation;
    e.Couleur = p.Couleur;
    e.EstCloturee = p.EstCloturee;
    inserer(e);
    return;
  }
  if (mode < ModeComplet || mode > ModeSuitesNumerotees) return;
  std::vector<TypeDomaineHebdomadaire> suites;
  // Each turn takes the first run off what remains: weeks 1 to 5 and 10 to 12 give the run 1 to 5,
  // then 10 to 12, and the empty remainder ends the loop.
  for (TypeDomaineHebdomadaire reste = p.DomainePeriode; !reste.Vide();) {
    int premiere = 0, derniere = 0;
    TMethodesDomaine::BornesPremiereSuite(reste, premiere, derniere);
    suites.push_back(TypeDomaineHebdomadaire::Intervalle(premiere, derniere));
    reste -= suites.back();
  }
  const std::uint32_t alternance =
      mode == ModeComplet ? WinPeriode::AlternanceDeLaPeriodeCourante(calendrier) : 0;
  const auto semaines =
      static_cast<std::uint32_t>(WinDomaine::NombreDeSemainesOuvrees(p.DomainePeriode));
  for (std::size_t i = 0; i < suites.size(); ++i) {
    TEntreePeriode e{};
    e.Semaines = suites[i];
    e.Couleur = p.Couleur;
    e.EstCloturee = p.EstCloturee;
    // In ModeSuites the names stay empty, so two periods that both hold the run 1 to 5 share one
    // key in the unique index and leave a single entry, with the colour of the first inserted.
    if (mode != ModeSuites) {
      e.Periode = numero;
      e.Libelle = p.Libelle;
    }
    if (mode == ModeComplet) {
      e.Abreviation = p.Abreviation;
      e.Alternance = alternance;
      e.NombreDeSemaines = semaines;
      // The count never exceeds 52, so it stays below the factor 100 and the first week decides
      // the order. A run starting in week 10 of a period of 8 such weeks gets 1008, after any run
      // that starts in week 9.
      e.CleDeTri = semaines +
                   100u * static_cast<std::uint32_t>(TMethodesDomaine::PremiereSemaine(suites[i]));
    }
    // A period in one piece keeps its plain name; the numbers start at 1 and follow the order of
    // the weeks.
    if (mode == ModeSuitesNumerotees && suites.size() > 1)
      e.Libelle = p.Libelle.str() + " (" + std::to_string(i + 1) + ")";
    inserer(e);
  }
}

std::string TexteDate(TDateTime date) {
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(date, annee, mois, jour);
  // The first of the month is written "1er", other days as plain numbers. The year keeps two
  // digits, with a zero put in front below 10: 2005 gives "05".
  const std::string j = jour == 1 ? std::string("1er") : std::to_string(jour);
  const int aa = annee % 100;
  return j + " " + Traduction::Traduire(ClesMois[mois - 1]) + " " + (aa < 10 ? "0" : "") +
         std::to_string(aa);
}

}  // namespace

void CreerListePeriodes(TListePeriodes& liste) {
  // The old list is freed first, so the handle passed in must be null or a live list, never an
  // uninitialised pointer.
  LibererListePeriodes(liste);
  Xi::Creer(liste, 0, static_cast<std::uint32_t>(sizeof(TEntreePeriode)), 4);
  if (!liste) return;
  TEntreePeriode* e = liste;
  // Uniqueness on name and weeks together lets several runs of one period keep the same name while
  // an exact double is refused. The segments are given as addresses of fields in the record
  // buffer.
  Xi::DefinirIndex(liste, IndexLibelle, 2, true);
  Xi::DefinirSegment(liste, IndexLibelle, 1, &e->Libelle, 26, Comparai::ComparaisonString);
  Xi::DefinirSegment(liste, IndexLibelle, 2, &e->Semaines, 7, Comparai::ComparaisonDomaines);
  Xi::DefinirIndex(liste, IndexCleDeTri, 1, false);
  Xi::DefinirSegment(liste, IndexCleDeTri, 1, &e->CleDeTri, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(liste, IndexSemaines, 1, false);
  Xi::DefinirSegment(liste, IndexSemaines, 1, &e->Semaines, 7, Comparai::ComparaisonDomaines);
  Xi::DefinirIndex(liste, IndexAbreviation, 2, false);
  Xi::DefinirSegment(liste, IndexAbreviation, 1, &e->Abreviation, 3, Comparai::ComparaisonString);
  Xi::DefinirSegment(liste, IndexAbreviation, 2, &e->Semaines, 7, Comparai::ComparaisonDomaines);
}

void LibererListePeriodes(TListePeriodes& liste) {
  if (!liste) return;
  Xi::Detruire(liste);
  liste = nullptr;
}

void ConstruireListePeriodes(std::uint32_t rang, TListePeriodes& liste, int mode) {
  if (rang != 1 && rang != 2) return;
  CreerListePeriodes(liste);
  if (!liste) return;
  {
    // The guard lives only in this block, so the calendar table is back on its record before the
    // list is counted.
    TGardePosition garde(WinCalendrier::Unite());
    const std::uint32_t calendrier = WinCalendrier::NumeroCalendrierDeRang(rang);
    if (calendrier != 0)
      WinPeriode::ParcourirPeriodes(0, [&] {
        if (WinPeriode::PeriodeCouranteDansCalendrier(calendrier) &&
            WinPeriode::PeriodeCouranteNonComplete())
          AjouterEntrees(liste, calendrier, mode);
        return false;
      });
  }
  // An empty store is not kept: callers see a null handle both for no calendar and for no matching
  // period.
  if (Xi::NombreArticles(liste) == 0) LibererListePeriodes(liste);
}

std::uint32_t NombreDEntrees(TListePeriodes liste) { return Xi::NombreArticles(liste); }

bool ParcourirListePeriodes(TListePeriodes liste,
                            const std::function<bool(const TEntreePeriode& entree)>& action) {
  if (!liste) return false;
  // The walk loads each record into the buffer the handle points to, so the action reads the
  // current entry there and must not keep the reference for later.
  TMethodeBooleenne a = [&](void*) { return action(*liste); };
  return Xi::ParcourirMethode(liste, IndexLibelle, nullptr, a, {}, nullptr, true);
}

std::string LibelleEntree(const TEntreePeriode& entree) { return entree.Libelle.str(); }

std::string AbreviationEntree(const TEntreePeriode& entree) { return entree.Abreviation.str(); }

std::string NombreDeSemainesEntreeEnTexte(const TEntreePeriode& entree) {
  return std::to_string(entree.NombreDeSemaines);
}

std::string TexteAlternanceCourante() {
  const std::uint32_t numerateur = WinAlternance::NumerateurAlternanceCourante();
  if (numerateur == 0) return "?";
  // Seven characters hold a code of three and the four that follow it. With code Q1, weight 6 and
  // denominator 12 the text is "Q1  ( 6/12 )".
  const std::string debut = (WinAlternance::CodeAlternanceCourante() + "  ( ").substr(0, 7);
  return debut + std::to_string(numerateur) + "/" +
         std::to_string(WinPreference::InfosBaseCourante().DenominateurAlternance) + " )";
}

std::string TexteAlternanceEntree(const TEntreePeriode& entree) {
  // This value stays when the number matches no alternation, because the action is then not run.
  std::string texte = "?";
  WinAlternance::Unite().AppliquerA(entree.Alternance, [&] {
    texte = TexteAlternanceCourante();
    return true;
  });
  return texte;
}

TDateTime DateDebutSemaines(const TypeDomaineHebdomadaire& semaines, int decalage,
                            TDateTime premierJour) {
  if (semaines.Vide()) return premierJour;
  // Weeks count from 1, hence the subtraction: with a shift of 2, week 3 starts 2 + 14 = 16 days
  // after the first day of the year.
  return premierJour + decalage + 7.0 * (TMethodesDomaine::PremiereSemaine(semaines) - 1);
}

TDateTime DateFinSemaines(const TypeDomaineHebdomadaire& semaines, int decalage,
                          TDateTime premierJour) {
  if (semaines.Vide()) return premierJour;
  // The 6 leads from the first to the last day of the week: with a shift of 2, week 3 ends 2 + 14
  // + 6 = 22 days after the first day of the year.
  return premierJour + decalage + 7.0 * (TMethodesDomaine::DerniereSemaine(semaines) - 1) + 6;
}

std::string TexteDebutSemaines(const TypeDomaineHebdomadaire& semaines, int decalage,
                               TDateTime premierJour) {
  // The empty set is tested here as well, since the date function answers the first day of the
  // year for it, which would read as a real date.
  return semaines.Vide() ? std::string()
                         : TexteDate(DateDebutSemaines(semaines, decalage, premierJour));
}

std::string TexteFinSemaines(const TypeDomaineHebdomadaire& semaines, int decalage,
                             TDateTime premierJour) {
  return semaines.Vide() ? std::string()
                         : TexteDate(DateFinSemaines(semaines, decalage, premierJour));
}

std::string TexteDebutEntree(const TEntreePeriode& entree, int decalage, TDateTime premierJour) {
  return TexteDebutSemaines(entree.Semaines, decalage, premierJour);
}

std::string TexteFinEntree(const TEntreePeriode& entree, int decalage, TDateTime premierJour) {
  return TexteFinSemaines(entree.Semaines, decalage, premierJour);
}

// The handles are set to null without freeing anything, so this belongs before the first list is
// built.
void Initialiser() { Listes.fill(nullptr); }

void Finaliser() {
  // The loop goes by reference, so each handle becomes null once freed and a second call does
  // nothing.
  for (TListePeriodes& l : Listes) LibererListePeriodes(l);
}

}  // namespace zem::WinAffPeriodeCalendrier
