#include "model/relations/WinJourFerie.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "framework/Calendrier.h"
#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/NetXi.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "store/Xi.h"

namespace zem::WinJourFerie {

namespace {

const TJourFerie& Courant() { return *Unite().Tampon(); }

const TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

// A date of a dump: in the short date format, between apostrophes.
std::string DateEntreApostrophes(TDateTime date) {
  std::string texte(1, '\'');
  texte += FormatDateTime(Regional().FormatDateCourt, date);
  texte += '\'';
  return texte;
}

// A range of a file kept when it meets the school year, cut to it.
bool GarderDansLAnnee(TJourFerie& j) {
  const TDateTime debut = Infos().DateDebutAnnee, fin = Infos().DateFinAnnee;
  if (j.DateFin < debut || j.DateDebut > fin) return false;
  j.DateDebut = std::max(j.DateDebut, debut);
  j.DateFin = std::min(j.DateFin, fin);
  return true;
}

// A range as the walks see it: its record number and its dates.
struct TPlage {
  std::uint32_t Numero;
  TDateTime DateDebut;
  TDateTime DateFin;
};

// The ranges in date order.
std::vector<TPlage> Plages() {
  std::vector<TPlage> plages;
  Unite().Parcourir(IndexDateDebut, [&] {
    plages.push_back({Unite().NumeroCourant(), Courant().DateDebut, Courant().DateFin});
    return false;
  });
  return plages;
}

// The records of a file of version 10 or later: the current layout, cut to
// the school year, inserted with their Idents (a range that begins on the
// day of a range already read is passed over, the reading goes on).
const TDisposition& CouranteDansLAnnee() {
  static const TDisposition disposition = [] {
    TDisposition d = Unite().Description().Dispositions[0];
    d.ApresDecodage = [](const std::uint8_t*, void* article) {
      return GarderDansLAnnee(*static_cast<TJourFerie*>(article));
    };
    return d;
  }();
  return disposition;
}

// The day a date falls on, as a whole number.
std::int64_t Jour(TDateTime date) { return JourEntier(date); }

TDescriptionTable Description() {
  TDescripteur<TJourFerie> t(NomTable, CodeTable, "JourFerie", "JourFerie", "le JourFerie");
  t.Disposition(TailleFichier)
      .Champ(&TJourFerie::Ident, 0)
      .Zeros(4, 4)
      .Champ(&TJourFerie::DateDebut, 8)
      .Champ(&TJourFerie::DateFin, 16);
  // Older files: no Ident; ranges outside the school year are dropped, the
  // others cut to it.
  t.DispositionAncienFormat(TailleAvantVersion10, AvantVersion(6))
      .Champ(&TJourFerie::DateDebut, 0)
      .Champ(&TJourFerie::DateFin, 8)
      .ApresDecodage([](const std::uint8_t*, TJourFerie& j) {
        j.DateDebut -= DecalageDatesAvantVersion6;
        j.DateFin -= DecalageDatesAvantVersion6;
        return GarderDansLAnnee(j);
      });
  t.DispositionAncienFormat(TailleAvantVersion10, AvantVersion(10))
      .Champ(&TJourFerie::DateDebut, 0)
      .Champ(&TJourFerie::DateFin, 8)
      .ApresDecodage([](const std::uint8_t*, TJourFerie& j) { return GarderDansLAnnee(j); });
  t.D.LireAncienFormat = [](TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
    if (Version::EstAnterieure(Version::VersionBase, 10, 0, 0, 0, 1))
      Unite().LireAnciennesDispositions(flux, nombre, stocker);
    else
      Unite().LireArticlesAncienFormat(flux, nombre, stocker, &CouranteDansLAnnee());
  };
  // Two ranges of an old file that begin the same day are one.
  t.D.DoublonAncienVersExistant = true;
  t.Index(IndexDateDebut, true).Segment(&TJourFerie::DateDebut, Comparai::ComparaisonDates);
  t.DecrireTexte(DecrireDateDebut, "DateDebut", [](const TJourFerie& j) {
     return DateEntreApostrophes(j.DateDebut);
   }).DecrireTexte(DecrireDateFin, "DateFin", [](const TJourFerie& j) {
    return DateEntreApostrophes(j.DateFin);
  });
  t.D.ChampsIdentification = {0};
  t.D.ChampsLibelle = {DecrireDateDebut};
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    return VerifierDateDebutJourFerieCourant(corriger, signaler) &&
           VerifierDateFinJourFerieCourant(corriger, signaler) &&
           VerifierDatesJourFerieCourant(corriger, signaler);
  };
  // Merging another base leaves the open base's holidays; a conversion takes
  // the source's, joined where they follow each other.
  t.D.PlacerPourFusion = [](std::uint32_t, const TContexteFusion& contexte) -> std::uint32_t {
    return contexte.ModeDemande == 1 ? 0 : Unite().InsererOuRetrouver(IndexDateDebut);
  };
  t.D.ApresFusion = [](TNetXi&, TNetXi&, TContexteFusion& contexte) {
    if (contexte.ModeDemande != 3) return;
    TGarde<std::int32_t> visite(NetBase::BaseCourante, contexte.BaseCible);
    if (Unite().Handle()) RegrouperJoursFeriesContigus();
  };
  // Opening a base computes its holiday weeks again.
  t.D.ApresLecture = [](TNetXi&) {
    RecalculerSemainesFeriees();
    return true;
  };
  return std::move(t).Description();
}

}  // namespace

TTableDe<TJourFerie>& Unite() {
  static TTableDe<TJourFerie> unite(Description());
  return unite;
}

bool EstJourFerie(TDateTime date) {
  return Unite().Parcourir(
      IndexDateDebut, [&] { return Courant().DateDebut <= date && date <= Courant().DateFin; });
}

bool AllerAuJourFerieDeDate(TDateTime date) {
  std::uint32_t trouve = 0;
  Unite().Parcourir(IndexDateDebut, [&] {
    if (Courant().DateDebut > date || date > Courant().DateFin) return false;
    trouve = Unite().NumeroCourant();
    return true;
  });
  return trouve != 0 && AllerAuJourFerie(trouve);
}

bool AllerAuJourFerieDeDateDebut(TDateTime date) {
  TJourFerie* j = Unite().Tampon();
  if (!j) return false;
  j->DateDebut = date;
  return Unite().ChercherExact(IndexDateDebut);
}

bool ExisteJourFerieHorsPeriode(TDateTime premier, TDateTime dernier) {
  const std::vector<TPlage> plages = Plages();
  if (plages.empty()) return false;
  return plages.front().DateDebut < premier || plages.back().DateFin > dernier;
}

bool AjusterJourFerieCourantALAnnee(bool ajuster) {
  TJourFerie* j = Unite().Tampon();
  if (!j) return false;
  if (j->DateFin < Infos().DateDebutAnnee || j->DateDebut > Infos().DateFinAnnee) return false;
  if (ajuster) GarderDansLAnnee(*j);
  return true;
}

bool CreerJourFerie(TDateTime premier, TDateTime dernier) {
  void* h = Unite().Handle();
  if (!h) return false;
  WinTraitement::TCommandeEnCours commande(Unite().Code(1, 0));
  NetBases::DebutModification(1, 1);
  TNetXi* table = Unite().TableXi();
  const std::vector<TPlage> plages = Plages();
  // The last range that begins on or before the new last day.
  auto it = std::find_if(plages.rbegin(), plages.rend(),
                         [&](const TPlage& j) { return j.DateDebut <= dernier; });
  bool ok = false;
  if (it != plages.rend() && it->DateFin + 1 >= premier) {
    premier = std::min(premier, it->DateDebut);
    dernier = std::max(dernier, it->DateFin);
    // The earlier ranges it reaches go into it.
    for (auto avant = std::next(it); avant != plages.rend() && avant->DateFin + 1 >= premier;
         ++avant) {
      premier = std::min(premier, avant->DateDebut);
      if (Xi::AllerA(h, avant->Numero)) {
        if (table) table->EcrireModification(2, Courant().Position);
        Xi::Supprimer(h);
      }
    }
    if (Xi::AllerA(h, it->Numero)) {
      TJourFerie* j = Unite().Tampon();
      j->DateDebut = premier;
      j->DateFin = dernier;
      ok = Xi::Modifier(h);
      if (ok && table) table->EcrireModification(1, j->Position);
    }
  } else {
    TJourFerie* j = Unite().Tampon();
    InitialiserJourFerie(*j);
    j->DateDebut = premier;
    j->DateFin = dernier;
    ok = InsererJourFerieCourant();
  }
  if (ok) UniteTable::SignalerBaseModifiee();
  NetBases::FinModification(0);
  return ok;
}

bool ModifierDatesJourFerieCourant(TDateTime premier, TDateTime dernier) {
  return Unite().ModifierCourant(ChampDates, {}, [&](void* article) {
    auto* j = static_cast<TJourFerie*>(article);
    j->DateDebut = premier;
    j->DateFin = dernier;
  });
}

void SupprimerTousLesJoursFeries() {
  {
    WinTraitement::TCommandeEnCours commande(Unite().Code(3, 2));
    NetBases::DebutModification(1, 1);
    ParcourirJoursFeries(0, [] {
      SupprimerJourFerieCourant(false);
      return false;
    });
    NetBases::FinModification(0);
  }
  CreerJoursFeriesParDefaut();
}

void RestreindreJoursFeries(TDateTime dernier, TDateTime premier) {
  ParcourirJoursFeries(IndexDateDebut, [&] {
    const TJourFerie j = Courant();
    if (j.DateFin < premier || j.DateDebut > dernier) {
      SupprimerJourFerieCourant(false);
    } else if (j.DateDebut < premier || j.DateFin > dernier) {
      // A range over either end of the year keeps its part within it.
      ModifierDatesJourFerieCourant(std::max(j.DateDebut, premier), std::min(j.DateFin, dernier));
    }
    return false;
  });
}

void RegrouperJoursFeriesContigus() {
  if (NombreDeJoursFeries() < 2) return;
  TGardePosition garde(Unite());
  for (bool encore = true; encore;) {
    encore = false;
    const std::vector<TPlage> plages = Plages();
    for (std::size_t i = 1; i < plages.size() && !encore; ++i) {
      const TPlage& avant = plages[i - 1];
      const TPlage& apres = plages[i];
      if (apres.DateDebut != avant.DateFin + 1) continue;
      if (AllerAuJourFerie(avant.Numero))
        ModifierDatesJourFerieCourant(avant.DateDebut, apres.DateFin);
      if (AllerAuJourFerie(apres.Numero)) SupprimerJourFerieCourant(false);
      encore = true;
    }
  }
}

std::array<TDateTime, 13> CalculerJoursFeriesDeLAnnee(int annee) {
  constexpr int T[] = {14, 4, 24};
  const int g = annee % 19;
  int jour = T[g % 3] - g;
  if (jour == 19)
    jour = 18;
  else if (jour == 22)
    jour = 23;
  else if (jour == -12)
    jour = 17;
  if (jour <= 0) jour += 31;
  TDateTime paques = EncodeDate(annee, jour < 20 ? 4 : 3, jour);
  // The Sunday after that date.
  paques += 8 - DayOfWeek(paques);
  return {paques,
          paques + 1,
          paques + 39,
          paques + 49,
          paques + 50,
          EncodeDate(annee, 1, 1),
          EncodeDate(annee, 5, 1),
          EncodeDate(annee, 5, 8),
          EncodeDate(annee, 7, 14),
          EncodeDate(annee, 8, 15),
          EncodeDate(annee, 11, 1),
          EncodeDate(annee, 11, 11),
          EncodeDate(annee, 12, 25)};
}

void CreerJoursFeriesDeLAnnee(bool effacer) {
  if (effacer) SupprimerTousLesJoursFeries();
  const std::int64_t debut = Jour(Infos().DateDebutAnnee);
  const std::int64_t n = Jour(Infos().DateFinAnnee) - debut;
  int annee = 0;
  std::array<TDateTime, 13> feries{};
  for (std::int64_t i = 0; i < n; ++i) {
    const auto jour = static_cast<TDateTime>(debut + i);
    int a = 0, m = 0, d = 0;
    DecodeDate(jour, a, m, d);
    if (a != annee) {
      annee = a;
      feries = CalculerJoursFeriesDeLAnnee(a);
    }
    if (std::find(feries.begin(), feries.end(), jour) != feries.end()) CreerJourFerie(jour, jour);
  }
}

TypeDomaineHebdomadaire CalculerSemainesFeriees(TDateTime dernier, TDateTime premier) {
  TypeDomaineHebdomadaire semaines;
  const TypeInfosBase& infos = Infos();
  int l = 0;
  for (int i = 6; i >= 0; --i)
    if (infos.JoursOuvres[i]) {
      l = i;
      break;
    }
  // Only the weeks 0 to 55 of the year can be holiday weeks: the days
  // looked at are those from the first day of the week before the year's
  // first to the last worked day of its week 55, whatever the ranges hold.
  // A range counts for the whole days it holds.
  const std::int64_t debutAnnee = Jour(premier);
  const std::int64_t bas = debutAnnee - 13, haut = debutAnnee + 55 * 7 - 1;
  const auto n = static_cast<std::size_t>(haut - bas + 1);
  // For each day: the last day of the ranges begun by then (a range holds
  // the day when it reaches it), and the worked days no range holds before it.
  std::vector<std::int64_t> finMax(n);
  std::vector<std::int32_t> ouvresNonFeries(n + 1, 0);
  std::vector<TPlage> plages = Plages();
  std::erase_if(plages,
                [](const TPlage& p) { return !DateGeree(p.DateDebut) || !DateGeree(p.DateFin); });
  std::int64_t fin = std::numeric_limits<std::int64_t>::min();
  std::size_t k = 0;
  for (std::int64_t x = bas; x <= haut; ++x) {
    for (; k < plages.size() && static_cast<std::int64_t>(std::ceil(plages[k].DateDebut)) <= x; ++k)
      fin = std::max(fin, static_cast<std::int64_t>(std::floor(plages[k].DateFin)));
    const auto i = static_cast<std::size_t>(x - bas);
    finMax[i] = fin;
    const bool ferie = fin >= x;
    const bool bloque =
        !ferie && WinJoursOuvres::EstJourCocheALaDate(infos.JoursOuvres, static_cast<TDateTime>(x));
    ouvresNonFeries[i + 1] = ouvresNonFeries[i] + (bloque ? 1 : 0);
  }
  const auto feriee = [&](std::int64_t x) {
    return finMax[static_cast<std::size_t>(x - bas)] >= x;
  };
  for (std::int64_t s = bas; s + l <= haut; ++s) {
    if (DayOfWeek(static_cast<TDateTime>(s)) != infos.PremierJourDeLaSemaine || !feriee(s))
      continue;
    // The week's last worked day is a holiday, of the range that holds its
    // first day or of a later one with nothing worked between them.
    const std::int64_t e = s + l;
    if (!feriee(e)) continue;
    const std::int64_t f = finMax[static_cast<std::size_t>(s - bas)];
    if (e > f && ouvresNonFeries[static_cast<std::size_t>(e - bas)] !=
                     ouvresNonFeries[static_cast<std::size_t>(f + 1 - bas)])
      continue;
    const std::int64_t w =
        1 + (e - debutAnnee >= 0 ? (e - debutAnnee) / 7 : -((debutAnnee - e + 6) / 7));
    if (w <= 55) semaines.Inclure(static_cast<int>(w));
  }
  const int w = TMethodesCalendrier::NumeroSemaine(false, dernier, premier);
  if (w < 52) semaines += TypeDomaineHebdomadaire::Intervalle(w + 1, 52);
  return semaines;
}

void RecalculerSemainesFeriees() {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.SemainesFeriees = CalculerSemainesFeriees(infos.DateFinAnnee, infos.DateDebutAnnee);
}

namespace {

// A date of a range lies within a year from the first day of the school year.
bool DansLAnnee(TDateTime date) {
  const TDateTime debut = Infos().DateDebutAnnee;
  return debut <= date && date <= debut + 364;
}

}  // namespace

bool VerifierDateDebutJourFerieCourant(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "DateDebut incorrect pour le JourFerie ", {0}, [] { return DansLAnnee(Courant().DateDebut); },
      {}, corriger, signaler);
}

bool VerifierDateFinJourFerieCourant(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "DateFin incorrect pour le JourFerie ", {0}, [] { return DansLAnnee(Courant().DateFin); }, {},
      corriger, signaler);
}

bool VerifierDatesJourFerieCourant(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "DateDebut > DateFin incorrect pour le JourFerie ", {0},
      [] { return Courant().DateDebut <= Courant().DateFin; }, {}, corriger, signaler);
}

void SemainesFrequencesParDefaut() {
  RecalculerSemainesFeriees();
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TypeDomaineHebdomadaire feriees = infos.SemainesFeriees;
  infos.SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 52) - feriees;
  infos.SemainesQ1 = infos.SemainesQ2 = TypeDomaineHebdomadaire{};
  bool a = true;
  for (int w = 1; w <= 52; ++w) {
    if (feriees.Contient(w)) continue;
    (a ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
    a = !a;
  }
}

void Initialiser() {
  Unite().Reinitialiser();
  WinBase::AjouterEtape(WinBase::TMomentBase::NouvelleBase, WinFichier::RangFrequenceSemainesDefaut,
                        "WinJourFerie", [](std::int32_t, bool) {
                          SemainesFrequencesParDefaut();
                          return true;
                        });
}

void Finaliser() {
  WinBase::RetirerEtape(WinBase::TMomentBase::NouvelleBase, "WinJourFerie");
  Unite().LibererStocks();
}

}  // namespace zem::WinJourFerie
