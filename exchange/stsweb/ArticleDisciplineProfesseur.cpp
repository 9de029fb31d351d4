/*
 * Imports the disciplines and hours of the file's individuals and turns them into a teacher's
 * quota and main discipline. PreparerTransfert must run before the rows are transferred: it
 * gathers an individual's hours on the row with the most and marks the others with -1. Transferer
 * then writes the imported teacher's details, while MettreAJourVS is a separate pass that updates
 * the base's teachers through MettreAJourDiscipline. Both rely on the association between
 * individuals and teachers kept under the number 13, and both skip rows whose hours are -1 or 0.
 */
#include "exchange/stsweb/ArticleDisciplineProfesseur.h"

#include <cmath>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/stsweb/ArticleIndividu.h"
#include "framework/ShortString.h"
#include "framework/Times.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesDisciplineProfesseur[] = {
    {"NumeroIndividu", "Cardinal", tkInteger, nullptr, 0},
    {"CodeDiscipline", "string", tkLString, nullptr, 1},
    {"Libelle", "string", tkLString, nullptr, 2},
    {"Heures", "Double", tkFloat, nullptr, 3},
};

// Hours of the file as minutes. The hours are rounded to the hundredth
// first: "16.45" read as a binary number is 16.4499..., whose hundredths
// cut would lose a minute.
std::int32_t HeuresEnMinutes(double heures) {
  // For 16.45 this gives 1645 hundredths, which is 987 minutes (16 h 27); a cut to 1644 would give
  // 986.
  const double centiemes = std::round(heures * 100.0);
  // Written as a negation so that a NaN, which fails both comparisons, is turned into 0 along with
  // negative and too large values. The cast below needs a value that fits.
  if (!(centiemes >= 0 && centiemes <= 2147483647.0)) return 0;
  return TCustomTime::CentiemesEnMinutes(static_cast<std::int32_t>(centiemes));
}

}  // namespace

const TClasseArticleSTS<TArticleDisciplineProfesseur> ClasseTArticleDisciplineProfesseur{
    "TArticleDisciplineProfesseur",
    ProprietesDisciplineProfesseur,
    4,
    "IDX_DisciplineProfesseurParNumeroIndividu",
    {TArticleDisciplineProfesseur::ChampNumeroIndividu},
    false};

const TClasseArticle& TArticleDisciplineProfesseur::ClasseArticle() const {
  return ClasseTArticleDisciplineProfesseur;
}

PErreurStatut TArticleDisciplineProfesseur::Convertir(int numeroChamp, const std::string& texte) {
  if (numeroChamp == ChampNumeroIndividu)
    return TArticleImportExport::Convertir(numeroChamp, texte);
  return TArticleSTS::Convertir(numeroChamp, texte);
}

PErreurStatut TArticleDisciplineProfesseur::LierAuParent() {
  // Cleared first, so that a row without a parent does not keep the number of some other
  // individual.
  EcrireCardinal(ChampNumeroIndividu, AucuneLigne);
  if (!Parent) return ErreurLienParent();
  EcrireCardinal(ChampNumeroIndividu, Parent->Numero());
  return nullptr;
}

void TArticleDisciplineProfesseur::CreerDisciplineGEP() {
  // The label is written just after a successful creation, when the new discipline is the current
  // one. A discipline that already exists keeps its label.
  if (WinDisciplineGEP::CreerDisciplineGEP(ShortString<5>(LireChaine(ChampCodeDiscipline)).str()))
    WinDisciplineGEP::ModifierLibelleDisciplineGEPCourante(
        ShortString<10>(LireChaine(ChampLibelle)).str());
}

PErreurStatut TArticleDisciplineProfesseur::Transferer() {
  // Done before the hours are tested, so that the secondary disciplines, marked -1, are created as
  // well.
  CreerDisciplineGEP();
  const double heures = LireReel(ChampHeures);
  auto* details = static_cast<GEPStruc::TDetailsProfesseurGEP*>(
      GEPStruc::StockGEP(GEPStruc::TStockGEP::DetailsProfesseur));
  if (heures == -1 || heures == 0 || !ImportExport || !details) return nullptr;
  std::uint32_t professeurGEP = 0;
  if (!Associe(13, ChampNumeroIndividu, professeurGEP)) return nullptr;
  details->ProfesseurGEP = professeurGEP;
  // The teacher's number set above is the search key. The details record has to exist already: it
  // is completed here, never created, and a teacher without one is passed over without an error.
  Xi::Chercher(details, 1);
  if (Xi::Statut != Xi::StatutTrouve) return nullptr;
  details->QuotiteMinutes = HeuresEnMinutes(heures);
  details->CodeDiscipline = LireChaine(ChampCodeDiscipline);
  Xi::Modifier(details);
  return nullptr;
}

PErreurStatut TArticleDisciplineProfesseur::MettreAJourDiscipline() {
  const double heures = LireReel(ChampHeures);
  if (heures == -1 || heures == 0 || !ImportExport) return nullptr;
  CreerDisciplineGEP();
  const std::string code = LireChaine(ChampCodeDiscipline);
  // Starting from the default means that a code neither created nor found changes nothing below,
  // since both updates require a discipline other than the default.
  std::uint32_t discipline = WinDiscipline::NumeroDisciplineParDefaut();
  if (WinDiscipline::CreerDiscipline(code)) {
    discipline = WinDiscipline::Unite().NumeroCourant();
    WinDiscipline::ModifierLibelleDisciplineCourante(ShortString<15>(LireChaine(ChampLibelle)).str());
    const std::string nomGEP = ShortString<5>(code).str();
    if (WinDisciplineGEP::AllerALaDisciplineGEPDeNom(nomGEP)) {
      const std::uint32_t gep = WinDisciplineGEP::Unite().NumeroCourant();
      // The link is written on the current discipline, so the new one is made current again first.
      if (WinDiscipline::AllerALaDiscipline(discipline))
        WinDiscipline::ModifierDisciplineGEPDisciplineCourante(gep);
    }
  } else if (WinDiscipline::AllerALaDisciplineDeNom(ShortString<8>(code).str())) {
    discipline = WinDiscipline::Unite().NumeroCourant();
  }
  // Both the teacher and its information record must become current here, because the tests and
  // updates that follow work on the current records.
  std::uint32_t professeur = 0;
  if (!Associe(13, ChampNumeroIndividu, professeur) || !WinProfesseur::AllerAuProfesseur(professeur) ||
      !WinInfosProfesseur::AllerAuInfosProfesseurDeProfesseur(professeur))
    return nullptr;
  const std::uint32_t parDefaut = WinDiscipline::NumeroDisciplineParDefaut();
  bool modifie = false;
  // A discipline the user chose is never replaced: only the default one.
  if (WinProfesseur::DisciplineProfesseurCourant() == parDefaut && discipline != parDefaut)
    modifie |= WinProfesseur::ModifierDisciplineProfesseurCourant(discipline);
  // The information record holds its own copy of the discipline and is tested separately, so one
  // of the two may change without the other.
  if (WinInfosProfesseur::Unite().Tampon()->Discipline == parDefaut && discipline != parDefaut)
    modifie |= WinInfosProfesseur::ModifierDisciplineInfosProfesseurCourant(discipline);
  // What is recorded is the number of the individual's row, not the teacher's number in the base.
  if (modifie) ImportExport->AjouterProfesseurModifie(LireCardinal(ChampNumeroIndividu));
  return nullptr;
}

PErreurStatut TTableImportExportDisciplineProfesseur::PreparerTransfert(
    TImportExport& importExport) {
  auto* individus = dynamic_cast<TTableImportExportSTS*>(importExport.Table(13));
  if (!individus) return nullptr;
  PErreurStatut statut;
  const std::uint32_t indexIndividus = ClasseTArticleIndividu.NumeroIndex;
  for (std::uint32_t rang = 1;; ++rang) {
    const std::uint32_t individu = individus->NumeroAuRang(rang, indexIndividus);
    if (individu == AucuneLigne) break;
    const std::vector<std::uint32_t> lignes =
        LignesDe(ClasseTArticleDisciplineProfesseur.NumeroIndex,
                 TArticleDisciplineProfesseur::ChampNumeroIndividu, individu);
    // A single row already carries the whole service. Once an error is held, the remaining
    // individuals are passed over so that the first error is the one returned.
    if (lignes.size() < 2 || statut) continue;
    double maximum = Article(lignes[0])->LireReel(TArticleDisciplineProfesseur::ChampHeures);
    double total = 0;
    for (const std::uint32_t n : lignes) {
      const double h = Article(n)->LireReel(TArticleDisciplineProfesseur::ChampHeures);
      if (h > maximum) maximum = h;
      total += h;
    }
    // With hours of 10, 6 and 2 the rows become 18, -1 and -1. With 9 and 9 both become 18; the
    // total is not counted twice, because Transferer sets the quota instead of adding to it, and
    // the last of the two transferred gives the discipline.
    for (const std::uint32_t n : lignes) {
      TArticle* a = Article(n, 1);
      const double h = a->LireReel(TArticleDisciplineProfesseur::ChampHeures);
      a->EcrireReel(TArticleDisciplineProfesseur::ChampHeures, h == maximum ? total : -1);
      std::unique_ptr<TErreur> erreur = a->Modifier();
      // Released before the error is looked at, so that leaving the loop does not keep the article
      // held.
      a->Liberer();
      if (erreur) {
        statut = TErreurStatut::CreerDepuisException(std::move(erreur), TErreurStatut::StatutErreur);
        break;
      }
    }
  }
  return statut;
}

void TTableImportExportDisciplineProfesseur::ListerEnfants(TArticle* articleParent,
                                                           TListeArticles& liste) {
  ListerLignesDe(ClasseTArticleDisciplineProfesseur.NumeroIndex,
                 TArticleDisciplineProfesseur::ChampNumeroIndividu, articleParent, liste);
}

PErreurStatut TTableImportExportDisciplineProfesseur::MettreAJourVS(TImportExport& importExport) {
  // MettreAJourDiscipline moves both units to other records, so their positions are noted here and
  // restored after the loop.
  const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
  const std::uint32_t infos = WinInfosProfesseur::Unite().NumeroCourant();
  const std::uint32_t index = ClasseTArticleDisciplineProfesseur.NumeroIndex;
  for (std::uint32_t rang = 1;; ++rang) {
    const std::uint32_t numero = NumeroAuRang(rang, index);
    if (numero == AucuneLigne) break;
    auto* a = dynamic_cast<TArticleDisciplineProfesseur*>(Article(numero));
    if (!a) break;
    // The row needs the run attached, as MettreAJourDiscipline does nothing without it. The walk
    // by rank stays valid because the update writes none of the row's own fields.
    a->ImportExport = &importExport;
    a->MettreAJourDiscipline();
  }
  if (professeur != 0) WinProfesseur::AllerAuProfesseur(professeur);
  if (infos != 0) WinInfosProfesseur::AllerAuInfosProfesseur(infos);
  return nullptr;
}

namespace ArticleDisciplineProfesseur {

void Initialiser() {
  ImportExport::EnregistrerKind<TTableImportExportDisciplineProfesseur>(
      21, "TTableImportExportDisciplineProfesseur", ClasseTArticleDisciplineProfesseur, 25, true,
      false);
}

}  // namespace ArticleDisciplineProfesseur

}  // namespace zem
