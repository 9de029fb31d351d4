/*
 * Carries a service's teacher rows from text to fields and back, and settles the one weighting
 * rate an export writes for each. LierAuParent ties a row to its service and sets its defaults; on
 * the way out EstAExporter says whether the row goes and GetValeurAttribut gives its texts. During
 * an export the hours field holds minutes: CombinerDureesPonderees reads them as such and keeps
 * what it has seen in durees_, so it must be called before CompleterExport turns the field into
 * hours.
 */
#include "exchange/stsweb/ArticleEnseignant.h"

#include <algorithm>
#include <cmath>

#include "exchange/objectmodel/ConversionImportExport.h"
#include "exchange/stsweb/ArticleIndividu.h"
#include "framework/Times.h"
#include "model/resources/WinPonderation.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesEnseignant[] = {
    {"NumeroService", "Cardinal", tkInteger, nullptr, 0},
    {"TypeRessource", "string", tkLString, nullptr, 1},
    {"NumeroIndividu", "Cardinal", tkInteger, nullptr, 2},
    {"HeuresAgent", "Double", tkFloat, nullptr, 3},
    {"TauxPonderation", "Double", tkFloat, nullptr, 4},
};

}  // namespace

// The index starts with the service, so ListerEnfants and EnseignantsDuService can both pick out
// one service's rows by that field alone. The count 5 must follow the number of lines in
// ProprietesEnseignant.
const TClasseArticleSTS<TArticleEnseignant> ClasseTArticleEnseignant{
    "TArticleEnseignant",
    ProprietesEnseignant,
    5,
    "EnseignantParNumeroServiceEtNumeroIndividu",
    {TArticleEnseignant::ChampNumeroService, TArticleEnseignant::ChampNumeroIndividu}};

const TClasseArticle& TArticleEnseignant::ClasseArticle() const { return ClasseTArticleEnseignant; }

PErreurStatut TArticleEnseignant::Convertir(int numeroChamp, const std::string& texte) {
  switch (numeroChamp) {
    case ChampNumeroIndividu:
      // The text is a code looked up in table 13, the individuals, which GetValeurAttribut and
      // EstAExporter use as well.
      return ConvertirCode(numeroChamp, texte, 13, true);
    case ChampTypeRessource:
    case ChampHeuresAgent:
    case ChampTauxPonderation:
      return TArticleSTS::Convertir(numeroChamp, texte);
    default:
      return TArticleImportExport::Convertir(numeroChamp, texte);
  }
}

PErreurStatut TArticleEnseignant::GetValeurAttribut(int numeroChamp, std::string& texte) {
  switch (numeroChamp) {
    case ChampTypeRessource:
      texte = LireChaine(numeroChamp);
      return nullptr;
    case ChampNumeroIndividu: {
      PErreurStatut statut;
      // Outside a run there is no table to look the individual up in: the text is left empty and
      // no error is returned.
      texte = ImportExport ? ImportExport::NumeroArticleVersCle(LireCardinal(numeroChamp), 13,
                                                                statut, *ImportExport)
                           : std::string();
      return statut;
    }
    case ChampHeuresAgent:
    case ChampTauxPonderation:
      texte = TConversionImportExport::ReelVersTexte(LireReel(numeroChamp));
      return nullptr;
    default:
      return TArticleImportExport::GetValeurAttribut(numeroChamp, texte);
  }
}

// Both defaults are written whatever the row holds, even when it has no parent, so a rate or an
// individual set earlier is lost.
PErreurStatut TArticleEnseignant::LierAuParent() {
  EcrireReel(ChampTauxPonderation, 1);
  EcrireCardinal(ChampNumeroIndividu, AucuneLigne);
  if (!Parent) return ErreurLienParent();
  EcrireCardinal(ChampNumeroService, Parent->Numero());
  return nullptr;
}

// The type is compared in capitals, so "epp" counts as "EPP". A local row goes out without a look
// at its individual, and a type other than these two is refused. An EPP row whose individual can't
// be found is still exported; otherwise the individual decides.
bool TArticleEnseignant::EstAExporter(PErreurStatut&) {
  std::string type = LireChaine(ChampTypeRessource);
  for (char& c : type)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (type == "LOCAL") return true;
  if (type != "EPP") return false;
  TTableImportExport* individus = Table(13);
  auto* individu = individus ? dynamic_cast<TArticleIndividu*>(
                                   individus->Article(LireCardinal(ChampNumeroIndividu)))
                             : nullptr;
  if (!individu) return true;
  individu->ImportExport = ImportExport;
  bool estLocal = false;
  return individu->EstEnseignant(estLocal);
}

// Exactly 1 is the rate LierAuParent sets: the two must change together.
bool TArticleEnseignant::EstValeurParDefautParNumeroChamp(int numeroChamp) {
  return numeroChamp == ChampTauxPonderation && LireReel(ChampTauxPonderation) == 1;
}

void TTableImportExportEnseignant::ListerEnfants(TArticle* articleParent, TListeArticles& liste) {
  ListerLignesDe(ClasseTArticleEnseignant.NumeroIndex, TArticleEnseignant::ChampNumeroService,
                 articleParent, liste);
}

PErreurStatut TTableImportExportEnseignant::CompleterExport(TImportExport& importExport) {
  if (importExport.Mode != 8 && importExport.Mode != 9) return nullptr;
  // A negative count is brought to 0 first, since the cast would make it a huge bound. Row numbers
  // start at 1.
  const std::uint32_t nombre = static_cast<std::uint32_t>(std::max(NombreArticles, 0));
  for (std::uint32_t n = 1; n <= nombre; ++n) {
    TArticle* copie = ClasseTArticleEnseignant.ArticleTransitoire(this, n);
    // Part minutes are dropped, and the bounds keep a very large total within what the 32-bit cast
    // can hold. The field is overwritten, so a second pass would convert hours as if they were
    // minutes.
    const double minutes = std::floor(copie->LireReel(TArticleEnseignant::ChampHeuresAgent));
    copie->EcrireReel(TArticleEnseignant::ChampHeuresAgent,
                      TCustomTime::MinutesEnHeuresDecimales(static_cast<std::int32_t>(
                          std::clamp(minutes, -2147483647.0, 2147483647.0))));
    // A row that can't be written is logged and the loop goes on; the export isn't stopped for it.
    if (!ModifierLigne(n, *copie)) importExport.Journaliser(1, MessageErreur());
    copie->Liberer();
  }
  return nullptr;
}

std::vector<std::uint32_t> TTableImportExportEnseignant::EnseignantsDuService(
    std::uint32_t service) {
  return LignesDe(ClasseTArticleEnseignant.NumeroIndex, TArticleEnseignant::ChampNumeroService,
                  service);
}

// Returns the rate without touching the row. On the first differing rate the row's own minutes and
// rate are recorded beside the new ones, so the call must come before the new minutes are added to
// the row, or they would count twice. Later calls rely on the record alone.
double TTableImportExportEnseignant::CombinerDureesPonderees(TArticle& enseignant,
                                                             std::uint32_t minutes, double taux) {
  auto trouve = durees_.find(enseignant.Numero());
  if (trouve == durees_.end()) {
    const double heures = enseignant.LireReel(TArticleEnseignant::ChampHeuresAgent);
    const double tauxLigne = enseignant.LireReel(TArticleEnseignant::ChampTauxPonderation);
    // With no minutes yet, or the same rate, there is nothing to weigh, and nothing is recorded.
    if (heures == 0 || tauxLigne == taux) return taux;
    const double plancher = std::floor(heures);
    durees_[enseignant.Numero()] = {
        {plancher > 0 && plancher < 4294967295.0 ? static_cast<std::uint32_t>(plancher) : 0u,
         tauxLigne},
        {minutes, taux}};
  } else {
    bool ajoute = false;
    // Rates are matched by exact equality, so each distinct rate keeps one running total.
    for (TDureePonderee& d : trouve->second)
      if (d.Taux == taux) {
        d.Duree += minutes;
        ajoute = true;
        break;
      }
    if (!ajoute) trouve->second.push_back({minutes, taux});
  }
  const std::vector<TDureePonderee>& liste = durees_[enseignant.Numero()];
  TDureePonderee meilleure{0, 0};
  double somme = 0, sommePonderee = 0;
  for (const TDureePonderee& d : liste) {
    // On equal durations the higher rate wins: 60 minutes at 1 and 60 at 1.1 give 1.1.
    if (d.Duree > meilleure.Duree || (d.Duree == meilleure.Duree && d.Taux > meilleure.Taux))
      meilleure = d;
    somme += d.Duree;
    sommePonderee += d.Duree * d.Taux;
  }
  // For 60 minutes at 1 and 120 at 1.25 the mean is 210 / 180, about 1.17; if STS-Web gave no such
  // weighting, 1.25 is returned. A zero total falls back on the best rate instead of dividing by
  // zero.
  const double moyenne = somme > 0 ? sommePonderee / somme : meilleure.Taux;
  return WinPonderation::ValeurDepuisSTSWEB(moyenne) ? moyenne : meilleure.Taux;
}

namespace ArticleEnseignant {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportEnseignant>(
      22, "TTableImportExportEnseignant", ClasseTArticleEnseignant, 22, true, true);
}

}  // namespace ArticleEnseignant

}  // namespace zem
