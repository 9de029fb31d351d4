/*
 * Builds the table of day hours for an export from the base's grid and its working half-days.
 * PreparerExport finds the first and last place worked each day, reads their time labels or works
 * out a replacement, and adds one row per day with both times passed through TexteHHMM.
 * GetValeurAttribut then gives the stored values as text.
 */
#include "exchange/stsweb/ArticleHoraire.h"

#include "exchange/objectmodel/ConversionImportExport.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesHoraire[] = {
    {"Jour", "Cardinal", tkInteger, nullptr, 0},
    {"DebutCours", "string", tkLString, nullptr, 1},
    {"FinCours", "string", tkLString, nullptr, 2},
};

// A place outside the grid gives an empty label, which SansHeure treats like a missing time.
std::string Libelle(const std::vector<THorairePlace>& horaires, std::int32_t place) {
  return place >= 0 && static_cast<std::size_t>(place) < horaires.size()
             ? horaires[static_cast<std::size_t>(place)].Heure.str()
             : std::string();
}

// "0h00" counts as no time, so a label of midnight is replaced as well.
bool SansHeure(const std::string& texte) { return texte.empty() || texte == "0h00"; }

}  // namespace

const TClasseArticleSTS<TArticleHoraire> ClasseTArticleHoraire{
    "TArticleHoraire", ProprietesHoraire, 3, "IDX_HoraireParJour", {TArticleHoraire::ChampJour}};

const TClasseArticle& TArticleHoraire::ClasseArticle() const { return ClasseTArticleHoraire; }

PErreurStatut TArticleHoraire::GetValeurAttribut(int numeroChamp, std::string& texte) {
  switch (numeroChamp) {
    case ChampJour:
      texte = std::to_string(LireCardinal(ChampJour));
      return nullptr;
    case ChampDebutCours:
    case ChampFinCours:
      texte = LireChaine(numeroChamp);
      return nullptr;
    default:
      return TArticleImportExport::GetValeurAttribut(numeroChamp, texte);
  }
}

PErreurStatut TTableImportExportHoraires::PreparerExport(TImportExport& importExport) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const auto& donnees = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const std::int32_t placesParJour = infos.PlacesParJour;
  // Never below 1, as it divides 60 further down.
  const std::int32_t placesParHeure = infos.PlacesParHeure > 0 ? infos.PlacesParHeure : 1;
  PErreurStatut statut;
  for (int d = 0; d < 7; ++d) {
    importExport.Progresser();
    const bool matinLibre = infos.MatinsNonTravailles[d] != 0;
    const bool apresMidiLibre = infos.ApresMidisNonTravailles[d] != 0;
    // A day that isn't worked, or has both halves free, gives no row.
    if (!infos.JoursOuvres[d] || (matinLibre && apresMidiLibre)) continue;
    // Places count from 0. If the half-board break starts at place 8 and ends at 10, a free
    // morning makes the day start at place 10, and a free afternoon makes it end at place 7.
    const std::int32_t premiere = matinLibre ? infos.DemiPension.FinDemiPension : 0;
    const std::int32_t derniere =
        apresMidiLibre ? infos.DemiPension.DebutDemiPension - 1 : placesParJour - 1;
    std::string debut = Libelle(donnees.Horaires1, premiere);
    if (SansHeure(debut)) debut = premiere == 0 ? "08h00" : "12h00";
    std::string fin = Libelle(donnees.Horaires2, derniere);
    if (SansHeure(fin)) {
      // The day's places from its first one: a day whose morning is free
      // starts at its afternoon, not at the grid's first place.
      std::int32_t minutes = 0;
      try {
        minutes = TCustomTime::ChaineEnMinutes(debut);
      } catch (...) {
        minutes = 0;
      }
      // With 2 places an hour each lasts 30 minutes: places 0 to 19 from 08h00 make 480 + 30 * 20
      // = 1080 minutes, which is 18h00. The + 1 counts the last place itself, since the time
      // wanted is its end.
      fin = TCustomTime::MinutesEnChaine(minutes + (60 / placesParHeure) * (derniere - premiere + 1));
    }
    const std::string debutHHMM = ArticleHoraire::TexteHHMM(debut);
    const std::string finHHMM = ArticleHoraire::TexteHHMM(fin);
    statut.reset();
    AjouterLigne(
        [&](TArticle& a) {
          // Days are numbered from 1 in the rows but from 0 in the base's settings.
          a.EcrireCardinal(TArticleHoraire::ChampJour, static_cast<std::uint32_t>(d + 1));
          a.EcrireChaine(TArticleHoraire::ChampDebutCours, debutHHMM);
          a.EcrireChaine(TArticleHoraire::ChampFinCours, finHHMM);
        },
        statut);
  }
  return statut;
}

namespace ArticleHoraire {

// Both parts are padded to two digits, so "8h05" gives "0805".
std::string TexteHHMM(const std::string& libelle) {
  std::int32_t heures = 0, minutes = 0;
  if (!Horaires::DecomposerTexteHeure(libelle, heures, minutes)) return std::string();
  return Format("%.2d%.2d", heures, minutes);
}

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportHoraires>(27, "TTableImportExportHoraires",
                                                            ClasseTArticleHoraire, 26, false, true);
}

}  // namespace ArticleHoraire

}  // namespace zem
