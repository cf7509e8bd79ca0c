// What the page's module consists of: the bytes of its code by the library each function
// comes from (by its name), and its data. The module must carry function names: link it
// with QUORVEL_WEB_NAMES=ON (scripts/web.sh --names does), which adds only a name section.
//
//   node bench/web/module-size.mjs build/web-link/index.wasm
import { readFileSync } from 'node:fs';

// The library of a function, by its (mangled) name; the first pattern that matches wins.
const libraries = [
  ['game', /7quorvel|quorvel_/],
  ['engine', /6engine/],
  ['JSON', /8nlohmann/],
  ['ICU', /icu_\d+|^u(brk|loc|data|res|str|enum|hash|trie|cptrie|set|char|script|norm|case|bidi|prv)_|^utext_|^ucol|^unum|^uprv_|^udat|^ucurr|^uplrules|_icu\d+|^ures_/],
  ['HarfBuzz', /^hb_|_hb_|\bhb_|\d+hb_|OT\d|AAT|CFF|graph/],
  ['FreeType', /^(FT_|ft_|TT_|tt_|T1_|t1_|cff_|ps_|af_|pfr_|sfnt_|pcf_|bdf_|gray_|FTC_|Fnt_|fnt_|tt_face|pshinter|psh_|cid_|t42_|woff|Bzip|Gzip|FT_Stream)/],
  ['libpng', /^png_|^OSS_FUZZ_png/],
  ['zlib', /^(inflate|deflate|crc32|adler32|zcalloc|zcfree|_tr_|compress|uncompress|gz|longest_match|fill_window|build_tree|send_tree|zlib)/],
  ['Vorbis and Ogg', /^(vorbis|ogg|_vorbis|_ogg|ov_|mdct|drft|_vp_|floor|res\d|mapping|vorbis_|_book|_make_words|_float32|_ve_|bitrev|vorbisfile|dradf|dradb|drftf|drftb)/],
  ['SDL2_mixer', /^(Mix_|music_|MIX_|WAV_|OGG_|_Mix|mix_channel|Mix)/],
  ['SDL2_ttf', /^TTF_/],
  ['SDL2_image', /^IMG_/],
  ['SDL2', /^(SDL_|Emscripten_|EMSCRIPTENAUDIO|SDL2|_SDL|emscripten_.*sdl|Emscripten)/],
  ['OpenSSL', /^(EVP_|evp_|OSSL|ossl_|CRYPTO_|BN_|bn_|RSA|rsa_|EC_|ec_|ECDSA|DH_|dh_|DSA|dsa_|ASN1|asn1_|X509|x509|PEM|pem_|ERR_|err_|BIO_|bio_|OBJ_|obj_|RAND|rand_|AES|aes_|SHA|sha|HMAC|hmac|MD5|md5|OPENSSL|openssl|OBJ|CONF|conf_|ENGINE|engine_|PKCS|pkcs|OCSP|SSL|KDF|kdf|OSSL_|property_|ossl|cipher_|drbg|ecx_|dh|poly1305|ChaCha|chacha|CMAC|cmac|GCM|gcm|siv|ocb|ccm|wrap|kmac|keccak|KECCAK|SM|DES|des_|blake|BLAKE|ripemd|md4|whirl|mdc2|CAST|bf_|BF_|RC2|RC4|idea|camellia|seed|aria|sm4|ecp_|curve|x25519|ed25519|X25519|ED25519|ed448|x448|ECX|OPENSSL_|lh_|LHASH|OPENSSL_sk|sk_|ossl_|evp|ctr_|ofb|cfb|xts|rsa|RSA_|EVP|encoder|decoder|store_|STORE|UI_|ui_|async|ASYNC|param|OSSL_PARAM)/],
  ['C++ library', /St3__2|NSt3__2|__cxa|__cxx|__dynamic_cast|_ZNKSt|_ZNSt|_ZSt|__gxx|_ZTV|_ZTI|_ZTS|operator new|operator delete|_Znw|_Zdl|_Zna|_Zda|__clang|std::/],
];

function leb(bytes, at) {
  let value = 0, shift = 0, byte;
  do {
    byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
  } while (byte & 0x80);
  return [value, at];
}

export function measure(bytes) {
  if (bytes.readUInt32LE(0) !== 0x6d736100) throw new Error('not a WebAssembly module');
  let at = 8, imported = 0;
  const bodies = [], names = new Map(), sections = {};
  let data = 0;
  while (at < bytes.length) {
    const id = bytes[at++];
    let size;
    [size, at] = leb(bytes, at);
    const end = at + size;
    if (id === 0) {
      let length, p;
      [length, p] = leb(bytes, at);
      const name = bytes.toString('utf8', p, p + length);
      p += length;
      sections[`custom ${name}`] = size;
      if (name === 'name') {
        while (p < end) {
          const sub = bytes[p++];
          let subSize;
          [subSize, p] = leb(bytes, p);
          const subEnd = p + subSize;
          if (sub === 1) {
            let count;
            [count, p] = leb(bytes, p);
            for (let i = 0; i < count; ++i) {
              let index, nameLength;
              [index, p] = leb(bytes, p);
              [nameLength, p] = leb(bytes, p);
              names.set(index, bytes.toString('utf8', p, p + nameLength));
              p += nameLength;
            }
          }
          p = subEnd;
        }
      }
    } else {
      sections[id] = size;
      if (id === 2) {
        let count, p;
        [count, p] = leb(bytes, at);
        for (let i = 0; i < count; ++i) {
          for (let s = 0; s < 2; ++s) { let n; [n, p] = leb(bytes, p); p += n; }
          const kind = bytes[p++];
          if (kind === 0) { imported++; [, p] = leb(bytes, p); }
          else if (kind === 1) { p++; const flags = bytes[p++]; [, p] = leb(bytes, p); if (flags & 1) [, p] = leb(bytes, p); }
          else if (kind === 2) { const flags = bytes[p++]; [, p] = leb(bytes, p); if (flags & 1) [, p] = leb(bytes, p); }
          else if (kind === 3) { p += 2; }
        }
      } else if (id === 10) {
        let count, p;
        [count, p] = leb(bytes, at);
        for (let i = 0; i < count; ++i) {
          let bodySize;
          [bodySize, p] = leb(bytes, p);
          bodies.push(bodySize);
          p += bodySize;
        }
      } else if (id === 11) {
        data += size;
      }
    }
    at = end;
  }
  const byLibrary = {};
  bodies.forEach((size, i) => {
    const name = names.get(imported + i) || '';
    const found = libraries.find(([, pattern]) => pattern.test(name));
    const library = found ? found[0] : name ? 'C library and other' : 'unnamed';
    byLibrary[library] = (byLibrary[library] || 0) + size;
  });
  return { code: sections[10] || 0, data, byLibrary, sections };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const file = process.argv[2];
  if (!file) {
    console.error('usage: module-size.mjs MODULE.wasm');
    process.exit(2);
  }
  const { code, data, byLibrary } = measure(readFileSync(file));
  const kb = (n) => `${(n / 1024).toFixed(0).padStart(7)} KiB`;
  console.log(`code ${kb(code)}   data ${kb(data)}`);
  for (const [library, size] of Object.entries(byLibrary).sort((a, b) => b[1] - a[1])) {
    console.log(`  ${library.padEnd(22)}${kb(size)}  ${((100 * size) / code).toFixed(1).padStart(5)} %`);
  }
}
