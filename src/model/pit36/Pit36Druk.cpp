// The PIT-36 print rules (which box is printed, and shown as a label in the window) and the
// declaration's rules built on them. The rules are written once, in the numbering of version
// 30; a box of version 31 is brought to that numbering first.
#include "core/Bledy.h"
#include "model/pit36/custPit36.h"

int TCustPit36::Poz30(int n) const {
  for (const TCechyPit36::TPrzesuniecie& z : FWersja.Zakresy)
    if (z.Od > 0 && n - z.O >= z.Od && n - z.O <= z.Do) return n - z.O;
  return -1;
}

bool TCustPit36::GetDruk(int n) const {
  if (PoleMalzonka(n) && !GetWspolnie()) return false;
  bool znany = true;
  const int n30 = Poz30(n);
  const bool druk = n30 > 0 && Druk30(n30, znany);
  if (n30 > 0 && znany) return druk;
  // A box without a rule is a fault of the caller: said every time, never printed.
  MsgBrakObslugiPoz(GetSymbolWersja(), "GetDruk", n);
  return false;
}

// The rules of the income-source tables: m30 the taxpayer's box of version 30 (89..150), o the
// person whose table it is.
bool TCustPit36::DrukE(int m30, int o, bool& znany) const {
  const int n = PozE(m30, o);
  auto strataZero = [&] { return GetKwota(PozE(m30 + 1, o)).raw() == 0; };
  auto czesc = [&](bool wgCzesci) { return FWersja.CzesciWierszy ? wgCzesci : GetWypelniona(n); };
  switch (m30) {
    case 89: case 90: case 93: return CzyWyn(o);
    case 91: return CzyWyn(o) && strataZero();
    case 94: case 95: return czesc(CzyWyn50(o));
    case 96: case 97: case 98: return CzyEm(o);
    case 99: case 100: case 103: return CzyGos(o);
    case 101: return CzyGos(o) && strataZero();
    case 104: return GetKwadrat(FWersja.KwadratPitZ + o) || GetKwota(n).raw() > 0;
    case 105: case 106: case 109: return CzyRol(o);
    case 107: return CzyRol(o) && strataZero();
    case 110: case 111: case 114: return CzyOs(o);
    case 112: return CzyOs(o) && strataZero();
    case 115: case 116: return czesc(CzyZlec(o));
    case 117: case 118: return CzyNaj(o);
    case 119: return CzyNaj(o) && strataZero();
    case 121: case 122: case 125: return CzyAut(o);
    case 123: return CzyAut(o) && strataZero();
    case 126: case 127: return czesc(CzyAut50(o));
    case 128: case 129: return CzyZbycie(o);
    case 130: return CzyZbycie(o) && strataZero();
    case 132: case 133: return CzyNierej(o);
    case 134: return CzyNierej(o) && strataZero();
    case 136: case 137: return CzyPrzetw(o);
    case 138: return CzyPrzetw(o) && strataZero();
    case 140: case 141: case 144: return CzyInne(o);
    case 142: return CzyInne(o) && strataZero();
    // The loss of a row.
    case 92: case 102: case 108: case 113: case 120: case 124: case 131: case 135: case 139: case 143:
      return GetKwota(n).raw() > 0;
    case 145: case 146: return GetWypelniona(n);
    case 147: case 148: case 149: case 150: return CzyZrodla(o);
    default: znany = false; return false;
  }
}

bool TCustPit36::Druk30(int n30, bool& znany) const {
  auto wyp = [&](int k30) { return GetWypelniona(Poz(k30)); };
  auto dod = [&](int k30) { return GetKwota(Poz(k30)).raw() > 0; };
  auto druk = [&](int k30) { return GetDruk(Poz(k30)); };
  // Computed from PIT/WZ (shown when they hold something), or entered.
  auto wz = [&](int k30) { return FWersja.PitWZ ? dod(k30) : wyp(k30); };

  if (n30 == 70 || n30 == 554 || (n30 >= 79 && n30 <= 88)) return wyp(n30);
  if (n30 >= 89 && n30 <= 150) return DrukE(n30, 0, znany);
  if (n30 >= 151 && n30 <= 212) return DrukE(n30 - 62, 1, znany);

  // The monthly tables of part L: the totals when any month of their row is filled, the
  // taxpayer's December advance when any December box is.
  if (n30 >= 320 && n30 <= 423) {
    const int o = n30 >= 372 ? 1 : 0;
    for (TZaliczki q : {zNalZalicz, zNalPodatek30g, zZaplPodatek30g, zZaplZalicz})
      if (Poz(n30) == Zaliczki(q, o).Razem()) return WypelnioneZaliczki(q, o);
    if (n30 == 349) return wyp(349) || wyp(356) || wyp(363) || wyp(370);
    return wyp(n30);
  }

  switch (n30) {
    case 213: case 215: return JestPitMPod();
    case 214: case 216: return JestPitMMal();
    case 218: case 219: return wyp(n30);
    case 220: return !KwotaPusta(GetZaplSpolPod());
    case 221: return !KwotaPusta(GetZaplSpolMal());
    case 222: case 223: return true;
    case 224: case 225: return dod(n30);
    case 238: case 239: return dod(n30);
    case 240: case 241: return wyp(n30);
    case 242: case 243: return true;
    case 244: case 245: return JestPitD() ? dod(n30) : wyp(n30);
    case 246: case 247: return wyp(n30);
    case 256: case 266: return JestStrata_Gos_Pod();
    case 257: case 267: return JestStrata_Gos_Mal();
    case 258: case 276: return JestStrata_Rol_Pod();
    case 259: case 277: return JestStrata_Rol_Mal();
    case 260: case 261: case 264: case 265: case 270: case 271: case 274: case 275: case 280: case 281: case 284:
    case 285:
      return wz(n30);
    case 262: case 263: case 272: case 273: case 282: case 283: return dod(n30);
    case 268: return dod(n30) || druk(262) || druk(264);
    case 269: return dod(n30) || druk(263) || druk(265);
    case 278: return dod(n30) || druk(272) || druk(274);
    case 279: return dod(n30) || druk(273) || druk(275);
    case 286: case 288: return dod(n30) || druk(282) || druk(284);
    case 287: case 289: return dod(n30) || druk(283) || druk(285);
    case 290: case 291: return true;
    case 292: case 293: case 294: case 295: return wz(n30);
    case 296: case 297: return true;
    case 298: case 299: return wyp(n30);
    case 300: case 301: case 302: return true;
    case 303: case 304: return dod(n30);
    case 305: case 306: return true;
    case 308: return wyp(n30);
    case 309: case 310: return dod(n30);
    case 311: return true;
    case 312: case 313: return dod(n30);
    case 314: return true;
    case 315: return dod(n30);
    case 316: case 317: case 318: case 319: return true;
    case 424: case 425: return wyp(n30);
    case 426: return dod(n30) || druk(424);
    case 427: return dod(n30) || druk(425);
    case 428: return FWersja.Poz428Zawsze || druk(424) || druk(425) || druk(426) || druk(427);
    case 429: case 430: return true;
    case 437: return dod(n30) || druk(433) || druk(435);
    case 438: return dod(n30) || druk(434) || druk(436);
    case 439: return JestPitIPPod();
    case 440: return JestPitIPMal();
    case 441: case 442: return wyp(n30);
    case 443: case 444: case 445: case 446: return true;
    case 521: return Zaokraglij(static_cast<long double>(KwotaOPP()), 2) > 0;
    default: break;
  }
  if ((n30 >= 226 && n30 <= 237) || (n30 >= 431 && n30 <= 436) || (n30 >= 447 && n30 <= 519)) return wyp(n30);
  if (n30 >= 248 && n30 <= 255) return dod(n30);
  znany = false;
  return false;
}

bool TCustPit36::GetXml(int n) const {
  if (PoleMalzonka(n) && !GetWspolnie()) return false;
  const int n30 = Poz30(n);
  // The income of a row in use is written whatever its loss: the declaration wants it.
  if (n30 >= 89 && n30 <= 212) {
    const int o = n30 > 150 ? 1 : 0;
    switch (n30 - 62 * o) {
      case 91: return CzyWyn(o);
      case 97: return CzyEm(o);
      case 101: return CzyGos(o);
      case 107: return CzyRol(o);
      case 112: return CzyOs(o);
      case 119: return CzyNaj(o);
      case 123: return CzyAut(o);
      case 130: return CzyZbycie(o);
      case 134: return CzyNierej(o);
      case 138: return CzyPrzetw(o);
      case 142: return CzyInne(o);
      default: break;
    }
  }
  // Of the tax still due and the surplus of advances one is always written.
  if (n30 == 318) return GetKwota(n).raw() > 0 || GetKwota(Poz(319)).raw() == 0;
  if (n30 == 319) return GetKwota(n).raw() > 0;
  return GetXmlPlatnosci(n);
}
