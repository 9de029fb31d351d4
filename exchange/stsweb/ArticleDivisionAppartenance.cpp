/*
 * Turns the link between a group and a division into a part: a division record of its own, named
 * after both and tied to both. Transferer needs the division and the group to have been
 * transferred already, since it finds them through the associations 15 and 16. The relations it
 * creates let a second import of the same membership recognise its part. AjouterAppartenance fills
 * the table from the other side, adding a membership row or increasing the head count of an
 * existing one.
 */
#include "exchange/stsweb/ArticleDivisionAppartenance.h"

#include "exchange/objectmodel/ConversionImportExport.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/objectmodel/ListeArticles.h"
#include "exchange/stsweb/ArticleGroupe.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/resources/WinDivisionGEP.h"

namespace zem {

namespace {

const TInfoPropriete ProprietesDivisionAppartenance[] = {
    {"NumeroDivision", "Cardinal", tkInteger, nullptr, 0},
    {"NumeroGroupe", "Cardinal", tkInteger, nullptr, 1},
    {"EffectifPrevu", "Cardinal", tkInteger, nullptr, 2},
    {"EffectifCalcule", "Cardinal", tkInteger, nullptr, 3},
};

const Traduction::TTexte TextesDivisionAppartenance[] = {
    {"ArticleDivisionAppartenancePartieDUnAutreGroupe",
     "%s - La partie %s du groupe %s porte le nom de celle du groupe %s : elle n'est pas créée"},
};

}  // namespace

// Group first: a group's memberships are its children, listed in division
// order.
const TClasseArticleSTS<TArticleDivisionAppartenance> ClasseTArticleDivisionAppartenance{
    "TArticleDivisionAppartenance",
    ProprietesDivisionAppartenance,
    4,
    "DivisionAppartenanceParNumeroDivisionEtNumeroGroupe",
    {TArticleDivisionAppartenance::ChampNumeroGroupe,
     TArticleDivisionAppartenance::ChampNumeroDivision}};

const TClasseArticle& TArticleDivisionAppartenance::ClasseArticle() const {
  return ClasseTArticleDivisionAppartenance;
}

PErreurStatut TArticleDivisionAppartenance::Convertir(int numeroChamp, const std::string& texte) {
  switch (numeroChamp) {
    case ChampNumeroDivision:
      // Trailing blanks are removed just as they are from a division's own code, so that the two
      // compare equal. 15 is the number the divisions are registered under.
      return ConvertirCode(numeroChamp, ImportExport::SansBlancsFinaux(texte), 15, true);
    case ChampEffectifPrevu:
    case ChampEffectifCalcule:
      return ConvertirEffectif(numeroChamp, texte);
    default:
      return TArticleImportExport::Convertir(numeroChamp, texte);
  }
}

PErreurStatut TArticleDivisionAppartenance::LierAuParent() {
  if (!Parent) return ErreurLienParent();
  EcrireCardinal(ChampNumeroGroupe, Parent->Numero());
  return nullptr;
}

PErreurStatut TArticleDivisionAppartenance::GetValeurAttribut(int numeroChamp, std::string& texte) {
  if (numeroChamp == ChampNumeroDivision) {
    PErreurStatut statut;
    // The row holds the number of a division row, and the export needs that division's key;
    // without a run there is no table to look in and the text is empty.
    texte = ImportExport ? ImportExport::NumeroArticleVersCle(LireCardinal(numeroChamp), 15, statut,
                                                              *ImportExport)
                         : std::string();
    return statut;
  }
  if (numeroChamp == ChampEffectifPrevu) {
    texte = TConversionImportExport::EntierVersTexte(LireCardinal(numeroChamp), 0, 99);
    return nullptr;
  }
  return TArticleImportExport::GetValeurAttribut(numeroChamp, texte);
}

PErreurStatut TArticleDivisionAppartenance::Transferer() {
  namespace D = WinDivisionGEP;
  namespace R = WinRelationGroupeDivisionGEP;
  std::uint32_t groupe = 0, division = 0;
  // Going to the division also loads it into the unit's buffer, which then serves as the model for
  // the part.
  if (!Associe(16, ChampNumeroGroupe, groupe) || !Associe(15, ChampNumeroDivision, division) ||
      !D::AllerALaDivisionGEP(division))
    return ErreurTransfert();
  const std::string nomGroupe = WinGroupeGEP::NomGroupeGEP(groupe);
  // The division's buffer is changed in place and inserted as a new record, so whatever is not
  // overwritten here, such as the establishment, passes to the part. Division "3A" in group "ANG1"
  // gives "3A ANG1".
  TDivisionGEP& d = *D::Unite().Tampon();
  d.Partie = true;
  d.Nom = Format("%s %s", d.Nom.str(), nomGroupe);
  d.Effectif = Effectif(ChampEffectifPrevu, ChampEffectifCalcule);
  // Read back from the field rather than from the formatted text, because the field may have cut
  // the name and the search below must use what was stored.
  const std::string nomPartie = d.Nom.str();
  const std::uint32_t etablissement = d.Etablissement;
  if (!D::InsererDivisionGEPCourante()) {
    // A refused insertion leads to a search among the parts (true) of the same establishment for
    // one with that name.
    if (!D::AllerALaDivisionGEP(etablissement, true, nomPartie)) return ErreurTransfert();
    // Two groups whose parts' names are one once cut would share that part:
    // a part found by its name is this group's own or none.
    std::uint32_t autre = 0;
    R::ParcourirGroupesGEPDeDivisionGEP(D::Unite().NumeroCourant(), [&] {
      autre = WinGroupeGEP::Unite().NumeroCourant();
      // The first group found is enough, so the walk stops there.
      return true;
    });
    if (autre != groupe)
      return std::make_unique<TErreurStatut>(
          Traduction::TraduireFormat("ArticleDivisionAppartenancePartieDUnAutreGroupe",
                                     std::string(NomClasse()), nomPartie, nomGroupe,
                                     WinGroupeGEP::NomGroupeGEP(autre)),
          TErreurStatut::StatutAvertissement | TErreurStatut::StatutARapporter |
              TErreurStatut::StatutPourUtilisateur);
  }
  // Either the part just inserted or the one found by name: both paths leave it current.
  const std::uint32_t partie = D::Unite().NumeroCourant();
  // A part this group already has (the same file read again) keeps its
  // links and is counted once.
  const bool lieeALaDivision = R::CreerRelationGroupeDivisionGEP(false, division, partie) ||
                               R::AllerALaRelationGroupeDivisionGEP(false, division, partie);
  // Kept in its own variable because the group's count of parts must rise for a new relation and
  // not for one that was merely found.
  const bool nouvelle = R::CreerRelationGroupeDivisionGEP(true, groupe, partie);
  if (!lieeALaDivision || (!nouvelle && !R::AllerALaRelationGroupeDivisionGEP(true, groupe, partie)) ||
      (nouvelle && !WinGroupeGEP::IncrementerNbSousGroupeGroupeGEP(groupe)))
    return ErreurTransfert();
  return nullptr;
}

PErreurStatut TTableImportExportDivisionAppartenance::AjouterAppartenance(std::uint32_t groupe,
                                                                          std::uint32_t division,
                                                                          std::uint32_t effectif) {
  // One transient article serves twice: as the search key, with both fields of the index filled
  // in, and as the new row when the search finds nothing.
  TArticle* cle = ClasseArticle->ArticleTransitoire(nullptr, AucuneLigne);
  cle->EcrireCardinal(TArticleDivisionAppartenance::ChampNumeroGroupe, groupe);
  cle->EcrireCardinal(TArticleDivisionAppartenance::ChampNumeroDivision, division);
  const std::uint32_t index = ClasseTArticleDivisionAppartenance.NumeroIndex;
  // Chercher reports an exact match with 0; starting from another value means not found until it
  // says so.
  int trouve = 2;
  const std::uint32_t rang = Chercher(*cle, index, trouve);
  PErreurStatut statut;
  if (trouve != 0) {
    cle->EcrireCardinal(TArticleDivisionAppartenance::ChampEffectifPrevu, effectif);
    if (std::unique_ptr<TErreur> erreur = cle->Creer(this))
      statut = TErreurStatut::CreerDepuisException(
          std::move(erreur), TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter);
  } else if (effectif > 0) {
    // An existing membership has the head count added to its own: 12 followed by 5 gives 17. With
    // 0 to add, the row is not touched.
    TArticle* ligne = Article(NumeroAuRang(rang, index), 1);
    ligne->EcrireCardinal(
        TArticleDivisionAppartenance::ChampEffectifPrevu,
        ligne->LireCardinal(TArticleDivisionAppartenance::ChampEffectifPrevu) + effectif);
    if (std::unique_ptr<TErreur> erreur = ligne->Modifier())
      statut = TErreurStatut::CreerDepuisException(
          std::move(erreur), TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter);
    ligne->Liberer();
  }
  // Errors are held in statut instead of being returned at once, so that this release is reached
  // on each path.
  cle->Liberer();
  return statut;
}

void TTableImportExportDivisionAppartenance::ListerEnfants(TArticle* articleParent,
                                                           TListeArticles& liste) {
  ListerLignesDe(ClasseTArticleDivisionAppartenance.NumeroIndex,
                 TArticleDivisionAppartenance::ChampNumeroGroupe, articleParent, liste);
}

namespace ArticleDivisionAppartenance {

void Initialiser() {
  // The warning text is added here, before a transfer can ask for it by its name.
  Traduction::AjouterTextes(TextesDivisionAppartenance);
  ImportExport::EnregistrerKind<TTableImportExportDivisionAppartenance>(
      24, "TTableImportExportDivisionAppartenance", ClasseTArticleDivisionAppartenance, 19, true,
      true);
}

}  // namespace ArticleDivisionAppartenance

}  // namespace zem
